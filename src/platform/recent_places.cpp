// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recent_places.h"

#include "platform/file_system.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>
#include <vector>

namespace tintory {
namespace {

// The namespace URIs are what Read and ApplicationIn compare against, so a file that declares
// these namespaces under any prefix is still recognised; the prefix itself is taken from the root.
const QString kBookmarkNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// Only metadata whose owner attribute equals this value is searched for applications or extended
// by MarkOpened; metadata with another owner is passed over and kept unchanged.
const QString kMetadataOwner = QStringLiteral("http://freedesktop.org");

// The list is small; a file this large is not one, and is left alone.
constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;

// One entry's XML as it was read, to be written back with only what this program changes.
struct Node {
    // A node is one of three kinds; Text and Comment use only text, while Element uses the name
    // fields, attributes and children.
    enum class Kind { Element, Text, Comment };
    Kind kind = Kind::Element;
    QString text = {};         // Text and Comment
    QString namespaceUri = {}; // Element: its name, resolved and as written
    QString name = {};
    QString qualifiedName = {};
    // Namespace declarations are kept as ordinary xmlns attributes, so writing them back in order
    // reproduces the prefixes the element was read with.
    std::vector<std::pair<QString, QString>> attributes = {}; // as written, declarations first
    std::vector<Node> children = {};

    // Returns the first matching child element, or null. The pointer stays valid only until
    // children is resized, so callers take it after any push_back.
    Node* child(const QString& uri, const QString& localName) {
        for (Node& node : children) {
            if (node.kind == Kind::Element && node.namespaceUri == uri && node.name == localName) {
                return &node;
            }
        }
        return nullptr;
    }
    // An attribute that is missing and one that is empty both come back as an empty string.
    QString attribute(const QString& key) const {
        for (const auto& [name, value] : attributes) {
            if (name == key) {
                return value;
            }
        }
        return {};
    }
    // An existing key keeps its place in the order and gets a new value; a new key goes at the
    // end. Rewritten entries therefore keep their attribute order.
    void setAttribute(const QString& key, const QString& value) {
        for (auto& [name, old] : attributes) {
            if (name == key) {
                old = value;
                return;
            }
        }
        attributes.emplace_back(key, value);
    }
};

// Expects the reader to be on a StartElement. It reads the element's subtree, and nested elements
// recurse, so each EndElement seen at this level closes this element. On return the reader is just
// past that end tag.
Node ReadElement(QXmlStreamReader& reader) {
    Node node;
    node.namespaceUri = reader.namespaceUri().toString();
    node.name = reader.name().toString();
    node.qualifiedName = reader.qualifiedName().toString();
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
        const QString prefix = declaration.prefix().toString();
        node.attributes.emplace_back(prefix.isEmpty() ? QStringLiteral("xmlns")
                                                      : QStringLiteral("xmlns:") + prefix,
                                     declaration.namespaceUri().toString());
    }
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        node.attributes.emplace_back(attribute.qualifiedName().toString(),
                                     attribute.value().toString());
    }
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            node.children.push_back(ReadElement(reader));
            break;
        case QXmlStreamReader::Characters:
            // Aggregate initialisation sets kind and text and leaves the element fields empty.
            node.children.push_back({Node::Kind::Text, reader.text().toString()});
            break;
        case QXmlStreamReader::Comment:
            node.children.push_back({Node::Kind::Comment, reader.text().toString()});
            break;
        case QXmlStreamReader::EndElement:
            return node;
        // Processing instructions, DTDs and similar tokens are dropped from the subtree when it is
        // rebuilt.
        default:
            break;
        }
    }
    return node;
}

// Emits the tree as it was read, using each element's qualified name and its attributes,
// declarations included, so the prefixes come out as they were.
void WriteNode(QXmlStreamWriter& writer, const Node& node) {
    switch (node.kind) {
    case Node::Kind::Text:
        writer.writeCharacters(node.text);
        return;
    case Node::Kind::Comment:
        writer.writeComment(node.text);
        return;
    case Node::Kind::Element:
        break;
    }
    // An element with no children is written self-closing. An empty element read as "<a></a>"
    // therefore comes back as "<a/>".
    if (node.children.empty()) {
        writer.writeEmptyElement(node.qualifiedName);
    } else {
        writer.writeStartElement(node.qualifiedName);
    }
    // QXmlStreamWriter accepts attributes only straight after the start tag, so they are written
    // before any child.
    for (const auto& [name, value] : node.attributes) {
        writer.writeAttribute(name, value);
    }
    for (const Node& child : node.children) {
        WriteNode(writer, child);
    }
    if (!node.children.empty()) {
        writer.writeEndElement();
    }
}

// Writes no XML declaration, only the element's own markup. The result can be spliced into the
// list's text in place of the original characters.
QString Written(const Node& node) {
    QString text;
    QXmlStreamWriter writer(&text);
    WriteNode(writer, node);
    return text;
}

// Relative paths are resolved against the current folder, and "." and ".." are removed.
// "/a/./b/../c.html" becomes "/a/c.html", so a stored href and a requested path compare equal.
QString CleanPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

struct Entry {
    // A half-open range: begin is the "<" of the start tag, and end is just past the closing tag.
    // Spliced replaces exactly these characters.
    qsizetype begin = 0; // the entry's characters in the text
    qsizetype end = 0;
    QString path; // empty for an address that is not a local file
    Node node;
};

struct Document {
    // Stays -1 until the root's end tag is seen; Read rejects a text that never reaches it.
    qsizetype rootEnd = -1; // where "</xbel>" starts
    QString bookmarkPrefix; // as the root declares them; empty when it does not
    QString mimePrefix;
    std::vector<Entry> entries;
};

// Succeeds only for a well-formed text whose root is an unnamespaced "xbel". Each direct
// unnamespaced "bookmark" child becomes an Entry with its character range; every other element at
// that level is skipped whole.
std::optional<Document> Read(const QString& text) {
    Document document;
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        // Where the token starts: the reader may have taken its "<" already with the text before.
        const qsizetype before = text.lastIndexOf(QLatin1Char('<'), reader.characterOffset());
        const QXmlStreamReader::TokenType token = reader.readNext();
        // depth is 0 only before the root opens. The root is the first StartElement, so it is the
        // one checked here.
        if (token == QXmlStreamReader::StartElement && depth == 0) {
            if (reader.name() != QLatin1String("xbel") || !reader.namespaceUri().isEmpty()) {
                return std::nullopt;
            }
            for (const QXmlStreamNamespaceDeclaration& declaration :
                 reader.namespaceDeclarations()) {
                if (declaration.namespaceUri() == kBookmarkNamespace) {
                    document.bookmarkPrefix = declaration.prefix().toString();
                } else if (declaration.namespaceUri() == kMimeNamespace) {
                    document.mimePrefix = declaration.prefix().toString();
                }
            }
            depth = 1;
        } else if (token == QXmlStreamReader::StartElement) {
            if (reader.name() != QLatin1String("bookmark") || !reader.namespaceUri().isEmpty()) {
                reader.skipCurrentElement();
                continue;
            }
            Entry entry;
            entry.begin = before;
            entry.node = ReadElement(reader);
            // ReadElement left the reader just past "</bookmark>", so this offset is the entry's
            // end.
            entry.end = reader.characterOffset();
            const QUrl address(entry.node.attribute(QStringLiteral("href")));
            // An href that is not a file URL keeps an empty path, so the lookups by path never
            // match it, but it is still written back untouched.
            if (address.isLocalFile()) {
                entry.path = CleanPath(address.toLocalFile());
            }
            document.entries.push_back(std::move(entry));
        } else if (token == QXmlStreamReader::EndElement && depth == 1) {
            document.rootEnd = before;
            depth = 0;
        }
    }
    if (reader.hasError() || document.rootEnd < 0) {
        return std::nullopt;
    }
    return document;
}

// Follows bookmark → info → metadata (freedesktop owner) → bookmark:applications → application
// with the given name, and returns the first match or null.
Node* ApplicationIn(Node& bookmark, const QString& application) {
    Node* info = bookmark.child({}, QStringLiteral("info"));
    if (info == nullptr) {
        return nullptr;
    }
    for (Node& metadata : info->children) {
        if (metadata.kind != Node::Kind::Element || metadata.name != QLatin1String("metadata") ||
            metadata.attribute(QStringLiteral("owner")) != kMetadataOwner) {
            continue;
        }
        if (Node* applications =
                metadata.child(kBookmarkNamespace, QStringLiteral("applications"))) {
            for (Node& node : applications->children) {
                if (node.kind == Node::Kind::Element && node.namespaceUri == kBookmarkNamespace &&
                    node.name == QLatin1String("application") &&
                    node.attribute(QStringLiteral("name")) == application) {
                    return &node;
                }
            }
        }
    }
    return nullptr;
}

// Converted to UTC first, so the text always ends in "Z" with milliseconds, whatever zone the time
// was in.
QString TimeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// An application's time of use: "modified" as today's writers put it, "timestamp" (seconds) as
// older ones did.
QDateTime UsedAt(const Node& application, const Node& bookmark) {
    // Tried in order: the application's "modified", then the bookmark's "visited", then the
    // bookmark's "modified". The first that parses wins; a missing attribute gives an empty text,
    // which does not parse.
    for (const QString& text : {application.attribute(QStringLiteral("modified")),
                                bookmark.attribute(QStringLiteral("visited")),
                                bookmark.attribute(QStringLiteral("modified"))}) {
        const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (time.isValid()) {
            return time;
        }
    }
    bool ok = false;
    const qint64 seconds = application.attribute(QStringLiteral("timestamp")).toLongLong(&ok);
    // The last fallback is a count of seconds in UTC; without one the result is an invalid
    // QDateTime.
    return ok ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
}

// The element gets no namespace URI, which matches the unnamespaced bookmark, info and metadata
// elements that ApplicationIn and child() look up with an empty URI.
Node Element(const QString& prefix, const QString& name,
             std::vector<std::pair<QString, QString>> attributes = {}) {
    Node node;
    node.name = name;
    node.qualifiedName = prefix.isEmpty() ? name : prefix + QLatin1Char(':') + name;
    node.attributes = std::move(attributes);
    return node;
}

Node Text(const QString& text) {
    return {Node::Kind::Text, text};
}

// A name in one of the two namespaces: the root's prefix, or a declaration of its own.
Node NamespacedElement(const QString& rootPrefix, const QString& fallbackPrefix, const QString& uri,
                       const QString& name, std::vector<std::pair<QString, QString>> attributes) {
    const QString prefix = rootPrefix.isEmpty() ? fallbackPrefix : rootPrefix;
    // A root without the namespace gets the declaration on the element itself, placed before the
    // other attributes, for example xmlns:bookmark="…".
    if (rootPrefix.isEmpty()) {
        attributes.insert(attributes.begin(), {QStringLiteral("xmlns:") + prefix, uri});
    }
    Node node = Element(prefix, name, std::move(attributes));
    node.namespaceUri = uri;
    return node;
}

// A first use: count starts at "1" and modified is now; MarkOpened counts the uses after this one.
Node NewApplication(const Document& document, const RecentApplication& application,
                    const QDateTime& now) {
    return NamespacedElement(document.bookmarkPrefix, QStringLiteral("bookmark"),
                             kBookmarkNamespace, QStringLiteral("application"),
                             {{QStringLiteral("name"), application.name},
                              {QStringLiteral("exec"), application.exec},
                              {QStringLiteral("modified"), TimeText(now)},
                              {QStringLiteral("count"), QStringLiteral("1")}});
}

// A new entry laid out as the desktop's own writers lay it out, two blanks a level.
Node NewEntry(const Document& document, const QString& path, const QString& mimeType,
              const RecentApplication& application, const QDateTime& now) {
    const QString time = TimeText(now);
    Node applications = NamespacedElement(document.bookmarkPrefix, QStringLiteral("bookmark"),
                                          kBookmarkNamespace, QStringLiteral("applications"), {});
    // The text nodes hold the newlines and indentation, so the written entry lines up under the
    // two blanks that WithPageOpened places before it.
    applications.children = {Text(QStringLiteral("\n          ")),
                             NewApplication(document, application, now),
                             Text(QStringLiteral("\n        "))};
    Node metadata =
        Element({}, QStringLiteral("metadata"), {{QStringLiteral("owner"), kMetadataOwner}});
    metadata.children = {
        Text(QStringLiteral("\n        ")),
        NamespacedElement(document.mimePrefix, QStringLiteral("mime"), kMimeNamespace,
                          QStringLiteral("mime-type"), {{QStringLiteral("type"), mimeType}}),
        Text(QStringLiteral("\n        ")), applications, Text(QStringLiteral("\n      "))};
    Node info = Element({}, QStringLiteral("info"));
    info.children = {Text(QStringLiteral("\n      ")), metadata, Text(QStringLiteral("\n    "))};
    // The href is a fully encoded file URL, so a space in the path is written as %20. A new
    // entry's added, modified and visited times are all now.
    Node bookmark =
        Element({}, QStringLiteral("bookmark"),
                {{QStringLiteral("href"), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)},
                 {QStringLiteral("added"), time},
                 {QStringLiteral("modified"), time},
                 {QStringLiteral("visited"), time}});
    bookmark.children = {Text(QStringLiteral("\n    ")), info, Text(QStringLiteral("\n  "))};
    return bookmark;
}

// The entry brought up to date: its times, and this program's use counted once more.
void MarkOpened(Node& bookmark, const Document& document, const RecentApplication& application,
                const QDateTime& now) {
    const QString time = TimeText(now);
    // The bookmark's own times are refreshed whether or not this program was listed in it before.
    bookmark.setAttribute(QStringLiteral("modified"), time);
    bookmark.setAttribute(QStringLiteral("visited"), time);
    if (Node* existing = ApplicationIn(bookmark, application.name)) {
        existing->setAttribute(QStringLiteral("exec"), application.exec);
        existing->setAttribute(QStringLiteral("modified"), time);
        const int count = existing->attribute(QStringLiteral("count")).toInt();
        // A missing or non-numeric count reads as 0 and a negative one is raised to 0: "4" becomes
        // "5", and an absent count or "-3" becomes "1".
        existing->setAttribute(QStringLiteral("count"), QString::number(std::max(count, 0) + 1));
        return;
    }
    // Another program's entry of the same file: this program joins its list of applications.
    Node* info = bookmark.child({}, QStringLiteral("info"));
    if (info == nullptr) {
        bookmark.children.push_back(Element({}, QStringLiteral("info")));
        info = &bookmark.children.back();
    }
    Node* metadata = nullptr;
    // The loop runs to the end, so when several metadata elements carry this owner, the last one
    // is used.
    for (Node& node : info->children) {
        if (node.kind == Node::Kind::Element && node.name == QLatin1String("metadata") &&
            node.attribute(QStringLiteral("owner")) == kMetadataOwner) {
            metadata = &node;
        }
    }
    if (metadata == nullptr) {
        info->children.push_back(
            Element({}, QStringLiteral("metadata"), {{QStringLiteral("owner"), kMetadataOwner}}));
        metadata = &info->children.back();
    }
    Node* applications = metadata->child(kBookmarkNamespace, QStringLiteral("applications"));
    if (applications == nullptr) {
        metadata->children.push_back(
            NamespacedElement(document.bookmarkPrefix, QStringLiteral("bookmark"),
                              kBookmarkNamespace, QStringLiteral("applications"), {}));
        applications = &metadata->children.back();
    }
    applications->children.push_back(NewApplication(document, application, now));
}

// Keeps the text outside [begin, end) as it was: Spliced("abcdef", 2, 4, "X") gives "abXef", and
// begin equal to end inserts without removing anything.
QString Spliced(const QString& text, qsizetype begin, qsizetype end, const QString& with) {
    return text.left(begin) + with + text.mid(end);
}

// Declares both namespaces with the usual prefixes, so entries added to a fresh list use the
// root's prefixes and need no declarations of their own.
const QString kNewList = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "</xbel>\n");

} // namespace

namespace xbel {

// Lists the local files this application used, newest first. An unreadable text gives an empty
// list.
QStringList PagesOf(const QString& text, const QString& application) {
    std::optional<Document> document = Read(text);
    if (!document) {
        return {};
    }
    std::vector<std::pair<QDateTime, QString>> pages;
    for (Entry& entry : document->entries) {
        if (entry.path.isEmpty()) {
            continue;
        }
        if (const Node* node = ApplicationIn(entry.node, application)) {
            pages.emplace_back(UsedAt(*node, entry.node), entry.path);
        }
    }
    // Sorted newest first; the stable sort keeps entries with equal times in file order.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList paths;
    for (const auto& [time, path] : pages) {
        // When one path appears in two entries, only the first occurrence, which is the newer one,
        // is kept.
        if (!paths.contains(path)) {
            paths << path;
        }
    }
    return paths;
}

// An empty text stands for a missing list and starts from kNewList. The result is nullopt only
// when the text cannot be read as XBEL, and then the caller writes nothing.
std::optional<QString> WithPageOpened(const QString& text, const QString& path,
                                      const QString& mimeType, const RecentApplication& application,
                                      const QDateTime& now) {
    const QString source = text.isEmpty() ? kNewList : text;
    std::optional<Document> document = Read(source);
    if (!document) {
        return std::nullopt;
    }
    const QString page = CleanPath(path);
    // Only the first entry for the path is updated, and only its own characters are rewritten; the
    // rest of the file stays byte for byte.
    for (Entry& entry : document->entries) {
        if (entry.path == page) {
            MarkOpened(entry.node, *document, application, now);
            return Spliced(source, entry.begin, entry.end, Written(entry.node));
        }
    }
    // The new entry goes just before "</xbel>", indented by two blanks and followed by a newline,
    // so the closing tag keeps its own line.
    const QString added = QStringLiteral("  ") +
                          Written(NewEntry(*document, page, mimeType, application, now)) +
                          QLatin1Char('\n');
    return Spliced(source, document->rootEnd, document->rootEnd, added);
}

// Removes only this application from the entry. The whole entry goes only when no other
// application element is left, and the result is nullopt when the path has no entry for this
// application or the text cannot be read.
std::optional<QString> WithoutPage(const QString& text, const QString& path,
                                   const QString& application) {
    std::optional<Document> document = Read(text);
    if (!document) {
        return std::nullopt;
    }
    const QString page = CleanPath(path);
    for (Entry& entry : document->entries) {
        Node* node = entry.path == page ? ApplicationIn(entry.node, application) : nullptr;
        if (node == nullptr) {
            continue;
        }
        // Whose list holds this program: found again as its parent.
        Node* info = entry.node.child({}, QStringLiteral("info"));
        bool othersLeft = false;
        for (Node& metadata : info->children) {
            Node* applications =
                metadata.kind == Node::Kind::Element
                    ? metadata.child(kBookmarkNamespace, QStringLiteral("applications"))
                    : nullptr;
            if (applications == nullptr) {
                continue;
            }
            auto& list = applications->children;
            // Matches by address, so only the exact node that ApplicationIn returned is erased,
            // even when another element carries the same name.
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [node](const Node& child) { return &child == node; }),
                       list.end());
            othersLeft = std::any_of(list.begin(), list.end(), [](const Node& child) {
                return child.kind == Node::Kind::Element;
            });
        }
        if (othersLeft) {
            return Spliced(text, entry.begin, entry.end, Written(entry.node));
        }
        // The line the entry stood on goes with it.
        qsizetype begin = entry.begin;
        // For "\n  <bookmark…>…</bookmark>\n</xbel>", begin moves back over the two blanks and end
        // moves past the newline, leaving "\n</xbel>".
        while (begin > 0 && text[begin - 1] == QLatin1Char(' ')) {
            --begin;
        }
        qsizetype end = entry.end;
        if (end < text.size() && text[end] == QLatin1Char('\n')) {
            ++end;
        }
        return Spliced(text, begin, end, {});
    }
    return std::nullopt;
}

} // namespace xbel

// files_ is held by reference, so the FileSystem must outlive this object.
DesktopRecentPlaces::DesktopRecentPlaces(FileSystem& files, RecentApplication application)
    : files_(files), application_(std::move(application)) {}

QString DesktopRecentPlaces::listPath() {
    // The XBEL list in the generic data folder (on Linux usually
    // ~/.local/share/recently-used.xbel), which other programs' entries share.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("recently-used.xbel"));
}

// A missing file gives an empty text, which WithPageOpened turns into a new list. A failed read,
// including a file over the 16 MiB limit, gives nothing, so no caller overwrites a list it could
// not read.
std::optional<QString> DesktopRecentPlaces::readList() {
    if (!QFileInfo::exists(listPath())) {
        return QString();
    }
    const Reading reading = files_.readWhole(listPath(), kMaxListBytes);
    if (reading.failure) {
        return std::nullopt;
    }
    return QString::fromUtf8(reading.bytes);
}

// nullopt means there is nothing to change or the list could not be read, and the file is left as
// it is.
void DesktopRecentPlaces::writeList(const std::optional<QString>& text) {
    if (!text) {
        return;
    }
    // mkpath creates the parent folders of a first list; a write into a missing folder would fail.
    QDir().mkpath(QFileInfo(listPath()).absolutePath());
    // A list that cannot be written costs the user only the entry.
    (void)files_.writeWhole(listPath(), text->toUtf8());
}

QStringList DesktopRecentPlaces::pages() {
    const std::optional<QString> list = readList();
    return list ? xbel::PagesOf(*list, application_.name) : QStringList();
}

void DesktopRecentPlaces::pageOpened(const QString& path) {
    // Only the suffix decides the type, without regard to case: "site.CSS" is text/css, and every
    // other file is text/html.
    const QString mimeType =
        QFileInfo(path).suffix().compare(QStringLiteral("css"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("text/css")
            : QStringLiteral("text/html");
    if (const std::optional<QString> list = readList()) {
        writeList(xbel::WithPageOpened(*list, path, mimeType, application_,
                                       QDateTime::currentDateTimeUtc()));
    }
}

void DesktopRecentPlaces::forgetPage(const QString& path) {
    if (const std::optional<QString> list = readList()) {
        writeList(xbel::WithoutPage(*list, path, application_.name));
    }
}

QString DesktopRecentPlaces::lastFolder() {
    // The application name serves as both organisation and application, so the last folder is
    // stored per program under Folders/Last. An unset value reads as an empty string.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application_.name,
                       application_.name);
    return settings.value(QStringLiteral("Folders/Last")).toString();
}

void DesktopRecentPlaces::setLastFolder(const QString& folder) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application_.name,
                       application_.name);
    settings.setValue(QStringLiteral("Folders/Last"), folder);
}

} // namespace tintory
