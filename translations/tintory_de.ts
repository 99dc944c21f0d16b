<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ContrastTable</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Contrast results</source>
        <translation>Kontrastergebnisse</translation>
    </message>
    <message>
        <source>%1, light scheme</source>
        <translation>%1, helles Schema</translation>
    </message>
    <message>
        <source>%1, dark scheme</source>
        <translation>%1, dunkles Schema</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text Color...</source>
        <translation>Textfarbe...</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Link Color...</source>
        <translation>Linkfarbe...</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Visited Link Color...</source>
        <translation>Besuchter Link...</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Active Link Color...</source>
        <translation>Aktiver Link...</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Hintergrund...</translation>
    </message>
    <message>
        <source>Hover Color</source>
        <translation>Hover-Farbe</translation>
    </message>
    <message>
        <source>Hover...</source>
        <translation>Hover...</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Line Through</source>
        <translation>Durchstrich</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Überstrich</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Blinkend</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Body Tag:</source>
        <translation>Body-Tag:</translation>
    </message>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>Stylesheet (CSS):</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Decoration:</source>
        <translation>Dekoration:</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Copy &amp;Body Tag</source>
        <translation>Body-&amp;Tag kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;CSS</source>
        <translation>&amp;CSS kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Modern CSS</source>
        <translation>&amp;Modernes CSS kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Color</source>
        <translation>Farbe &amp;einfügen</translation>
    </message>
    <message>
        <source>Copy Co&amp;lor</source>
        <translation>Farbe k&amp;opieren</translation>
    </message>
    <message>
        <source>Copy Color &amp;As</source>
        <translation>Farbe kopieren &amp;als</translation>
    </message>
    <message>
        <source>C&amp;hoose Color...</source>
        <translation>Farbe &amp;wählen...</translation>
    </message>
    <message>
        <source>Pic&amp;k Color from Screen</source>
        <translation>Farbe vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Contrast Check...</source>
        <translation>&amp;Kontrastprüfung...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Ü&amp;ber Tintory</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Export Palette...</source>
        <translation>&amp;Palette exportieren...</translation>
    </message>
    <message>
        <source>Appl&amp;y Colors to Page...</source>
        <translation>Farben auf Seite &amp;anwenden...</translation>
    </message>
    <message>
        <source>Preview Opene&amp;d Page...</source>
        <translation>Vorschau der &amp;geöffneten Seite...</translation>
    </message>
    <message>
        <source>Tintory &amp;Guide</source>
        <translation>Tintory-&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Light Scheme</source>
        <translation>&amp;Helles Schema</translation>
    </message>
    <message>
        <source>&amp;Dark Scheme</source>
        <translation>&amp;Dunkles Schema</translation>
    </message>
    <message>
        <source>Derive &amp;Dark Scheme</source>
        <translation>&amp;Dunkles Schema ableiten</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Text on Background</source>
        <translation>Text auf Hintergrund</translation>
    </message>
    <message>
        <source>Link on Background</source>
        <translation>Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Visited Link on Background</source>
        <translation>Besuchter Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Active Link on Background</source>
        <translation>Aktiver Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Hover on Background</source>
        <translation>Hover auf Hintergrund</translation>
    </message>
    <message>
        <source>Link against Text</source>
        <translation>Link gegen Text</translation>
    </message>
    <message>
        <source>Visited Link against Text</source>
        <translation>Besuchter Link gegen Text</translation>
    </message>
    <message>
        <source>✔ passes AA and AAA</source>
        <translation>✔ erfüllt AA und AAA</translation>
    </message>
    <message>
        <source>✔ passes AA, ✘ fails AAA</source>
        <translation>✔ erfüllt AA, ✘ verfehlt AAA</translation>
    </message>
    <message>
        <source>✘ fails AA and AAA</source>
        <translation>✘ verfehlt AA und AAA</translation>
    </message>
    <message>
        <source>✔ passes 3:1</source>
        <translation>✔ erfüllt 3:1</translation>
    </message>
    <message>
        <source>✘ fails 3:1</source>
        <translation>✘ verfehlt 3:1</translation>
    </message>
    <message>
        <source>preferred for body text</source>
        <translation>empfohlen für Fließtext</translation>
    </message>
    <message>
        <source>body text</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>fluent text</source>
        <translation>Lesetext</translation>
    </message>
    <message>
        <source>large text</source>
        <translation>großer Text</translation>
    </message>
    <message>
        <source>minimum for any text</source>
        <translation>Minimum für jeden Text</translation>
    </message>
    <message>
        <source>non-text only</source>
        <translation>nur Nicht-Text</translation>
    </message>
    <message>
        <source>too low for any use</source>
        <translation>für keinen Zweck ausreichend</translation>
    </message>
    <message>
        <source>✘ A hovered link gives no visible cue: the hover rule neither underlines nor changes the weight, and the Hover color is within 3:1 of the Link color (%1).</source>
        <translation>✘ Ein Link unter dem Mauszeiger zeigt keinen sichtbaren Hinweis: Die Hover-Regel unterstreicht nicht und ändert die Stärke nicht, und die Hover-Farbe liegt innerhalb von 3:1 zur Linkfarbe (%1).</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normales Sehen</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>it is over 64 MiB (67,108,864 bytes)</source>
        <translation>größer als 64 MiB (67.108.864 Bytes)</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>keine Textdatei</translation>
    </message>
    <message>
        <source>it is imported deeper than 8 sheets</source>
        <translation>tiefer als 8 Stylesheets verschachtelt importiert</translation>
    </message>
    <message>
        <source>it imports itself</source>
        <translation>importiert sich selbst</translation>
    </message>
    <message>
        <source>it is over 16 MiB</source>
        <translation>größer als 16 MiB</translation>
    </message>
    <message>
        <source>the page&apos;s sheets are over 64 MiB together</source>
        <translation>die Stylesheets der Seite sind zusammen größer als 64 MiB</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>nennt keine Datei</translation>
    </message>
    <message>
        <source>it is a network address, which is not fetched</source>
        <translation>eine Netzwerkadresse, die nicht abgerufen wird</translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation>keine lokale Datei</translation>
    </message>
    <message>
        <source>it is a file on another computer, which is not fetched</source>
        <translation>eine Datei auf einem anderen Rechner, die nicht abgerufen wird</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>Hover decoration</source>
        <translation>Hover-Dekoration</translation>
    </message>
    <message>
        <source>Hover weight</source>
        <translation>Hover-Stärke</translation>
    </message>
    <message>
        <source>its rule&apos;s selector list also names %1</source>
        <translation>die Selektorliste der Regel nennt auch %1</translation>
    </message>
    <message>
        <source>the rule of %1 has the selector list %2</source>
        <translation>die Regel von %1 hat die Selektorliste %2</translation>
    </message>
    <message>
        <source>the custom property %1 is used elsewhere too</source>
        <translation>die benutzerdefinierte Eigenschaft %1 wird auch anderswo verwendet</translation>
    </message>
    <message>
        <source>its rule is not for the pointer over a link alone</source>
        <translation>die Regel gilt nicht nur für den Zeiger über einem Link</translation>
    </message>
    <message>
        <source>its value sets more than the decoration</source>
        <translation>der Wert legt mehr als die Dekoration fest</translation>
    </message>
    <message>
        <source>its value sets more than the weight</source>
        <translation>der Wert legt mehr als die Stärke fest</translation>
    </message>
    <message>
        <source>its value is not the color itself</source>
        <translation>der Wert ist nicht die Farbe selbst</translation>
    </message>
    <message>
        <source>The page sets a hover decoration, which cannot be taken out: choose &quot;none&quot; or another decoration.</source>
        <translation>Die Seite legt eine Hover-Dekoration fest, die sich nicht entfernen lässt: Wählen Sie „keine“ oder eine andere Dekoration.</translation>
    </message>
    <message>
        <source>The page sets a hover weight, which cannot be taken out: choose &quot;normal&quot; or another weight.</source>
        <translation>Die Seite legt eine Hover-Stärke fest, die sich nicht entfernen lässt: Wählen Sie „normal“ oder eine andere Stärke.</translation>
    </message>
    <message>
        <source>the color is the browser&apos;s default</source>
        <translation>die Farbe ist die Vorgabe des Browsers</translation>
    </message>
    <message>
        <source>the page sets none</source>
        <translation>die Seite legt keine fest</translation>
    </message>
    <message>
        <source>its value cannot be changed where it stands</source>
        <translation>der Wert lässt sich nicht an seiner Stelle ändern</translation>
    </message>
    <message>
        <source>its value also gives %1</source>
        <translation>der Wert ergibt auch %1</translation>
    </message>
    <message>
        <source>The page&apos;s characters cannot be told apart in its bytes.</source>
        <translation>Die Zeichen der Seite lassen sich in ihren Bytes nicht unterscheiden.</translation>
    </message>
    <message>
        <source>The rules to add cannot be written in the page&apos;s encoding.</source>
        <translation>Die hinzuzufügenden Regeln lassen sich nicht in der Kodierung der Seite schreiben.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>a rule of its own: %1</source>
        <translation>eine eigene Regel: %1</translation>
    </message>
    <message>
        <source>its value does not give this color alone</source>
        <translation>der Wert ergibt diese Farbe nicht allein</translation>
    </message>
    <message>
        <source>keeps it as the page had it, which another added rule would change</source>
        <translation>behält den Wert der Seite bei, den eine andere hinzugefügte Regel ändern würde</translation>
    </message>
    <message>
        <source>No change of the page was found that gives exactly the window&apos;s colors.</source>
        <translation>Es wurde keine Änderung der Seite gefunden, die genau die Farben des Fensters ergibt.</translation>
    </message>
    <message>
        <source>only a browser in the dark scheme shows it</source>
        <translation>nur ein Browser im dunklen Schema zeigt sie</translation>
    </message>
    <message>
        <source>it replaces a see-through color with an opaque one</source>
        <translation>sie ersetzt eine durchscheinende Farbe durch eine deckende</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>tintory::AppTexts</name>
    <message>
        <source>Made by the %1 developers</source>
        <translation>Von den Entwicklern von %1</translation>
    </message>
    <message>
        <source>%1, a color tool for web authors.</source>
        <translation>%1, ein Farbwerkzeug für Webautoren.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tintory::ColourFrame</name>
    <message>
        <source>Color Change:</source>
        <translation>Farbe ändern:</translation>
    </message>
</context>
<context>
    <name>tintory::CommandLine</name>
    <message>
        <source>Pick the colors of a web page and copy the HTML for them.</source>
        <translation>Die Farben einer Webseite wählen und das HTML dafür kopieren.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>A web page or style sheet whose colors to open, as File &gt; Open does.</source>
        <translation>Eine Webseite oder ein Stylesheet, dessen Farben geöffnet werden, wie mit Datei &gt; Öffnen.</translation>
    </message>
    <message>
        <source>[page]</source>
        <translation>[Seite]</translation>
    </message>
    <message>
        <source>%1 needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>%1 braucht eine grafische Sitzung: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- „%1“</translation>
    </message>
    <message>
        <source>Start at the main window, without the splash screen.</source>
        <translation>Im Hauptfenster starten, ohne Startbild.</translation>
    </message>
    <message>
        <source>only one page can be opened at a time</source>
        <translation>es kann nur eine Seite auf einmal geöffnet werden</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>Wayland-Anzeige „%1“</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>X-Anzeige „%1“</translation>
    </message>
    <message>
        <source>an X display: DISPLAY is not set</source>
        <translation>eine X-Anzeige: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>Verbindung zu %1 nicht möglich</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>tintory::FileSystem</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Sie ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Sie ist größer als %1 Bytes.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>It is not a plain folder.</source>
        <translation>Es ist kein gewöhnlicher Ordner.</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <translation>Der Ordner gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Other users may write in the folder.</source>
        <translation>Andere Benutzer dürfen in den Ordner schreiben.</translation>
    </message>
    <message>
        <source>It is a file of the running system, under %1.</source>
        <translation>Es ist eine Datei des laufenden Systems, unter %1.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmAbout</name>
    <message>
        <source>About Tintory</source>
        <translation>Über Tintory</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>Der Webbrowser konnte nicht mit %1 gestartet werden.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>tintory::FrmApplyReview</name>
    <message>
        <source>Apply Colors to Page</source>
        <translation>Farben auf Seite anwenden</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>These changes make the page show the window&apos;s colors. Apply writes them into %1, keeping the previous content of each beside it with &quot;~&quot; after its name; Cancel writes nothing.</source>
        <translation>Mit diesen Änderungen zeigt die Seite die Farben des Fensters. „Anwenden“ schreibt sie in %1 und behält den bisherigen Inhalt jeder Datei daneben, mit „~“ nach ihrem Namen; „Abbrechen“ schreibt nichts.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>What else</source>
        <translation>Was noch</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(hinzugefügt)</translation>
    </message>
    <message>
        <source>nothing else</source>
        <translation>sonst nichts</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>%1 (dark scheme)</source>
        <translation>%1 (dunkles Schema)</translation>
    </message>
</context>
<context>
    <name>tintory::FrmContrast</name>
    <message>
        <source>Contrast Check</source>
        <translation>Kontrastprüfung</translation>
    </message>
    <message>
        <source>&amp;View as:</source>
        <translation>&amp;Ansicht für:</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Ansicht für</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix &amp;%1</source>
        <translation>Beheben &amp;%1</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>Alle &amp;beheben</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link told from the text by color alone needs 3:1 against it.</source>
        <translation>Text und Links auf dem Hintergrund brauchen 4.5:1 (AA) oder 7:1 (AAA); ein Link, der sich nur durch die Farbe vom Text abhebt, braucht 3:1 gegen ihn.</translation>
    </message>
    <message>
        <source>APCA Lc is the contrast of text on the background by the draft method of WCAG 3, negative for light text on a dark background, with the use it allows. The verdicts are those of WCAG 2.2.</source>
        <translation>APCA Lc ist der Kontrast von Text auf dem Hintergrund nach dem Entwurfsverfahren von WCAG 3, negativ für hellen Text auf dunklem Hintergrund, mit der Verwendung, die er erlaubt. Die Ergebnisse sind die von WCAG 2.2.</translation>
    </message>
    <message>
        <source>While the pointer is on a link, a browser shows it pressed in the Hover color, so the Hover color hides the Active Link color.</source>
        <translation>Solange der Mauszeiger auf einem Link steht, zeigt ein Browser ihn beim Klicken in der Hover-Farbe; die Hover-Farbe verdeckt also die Farbe des aktiven Links.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>%1 beheben</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 ist jetzt %2.</translation>
    </message>
    <message>
        <source>No lightness of it passes %1 for %2 as well.</source>
        <translation>Keine Helligkeit davon erfüllt %1 auch für %2.</translation>
    </message>
    <message>
        <source>%1 still fails: no lightness of %2 passes it together with %3.</source>
        <translation>%1 verfehlt weiterhin: Keine Helligkeit von %2 erfüllt es zusammen mit %3.</translation>
    </message>
    <message>
        <source>%1 still fail: no lightness of %2 passes them together with %3.</source>
        <translation>%1 verfehlen weiterhin: Keine Helligkeit von %2 erfüllt sie zusammen mit %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> </source>
        <comment>between the sentences of a fix</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Fix</source>
        <comment>a Fix button of the dark scheme&apos;s column</comment>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Fix All &amp;Dark</source>
        <translation>&amp;Dunkel: alle beheben</translation>
    </message>
    <message>
        <source>Dark sample</source>
        <translation>Muster des dunklen Schemas</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark (follows Light)</source>
        <translation>Dunkel (folgt Hell)</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Fix %1 in the dark scheme</source>
        <translation>%1 im dunklen Schema beheben</translation>
    </message>
    <message>
        <source>In the dark scheme: %1</source>
        <translation>Im dunklen Schema: %1</translation>
    </message>
    <message>
        <source>%1 is now %2 in the dark scheme.</source>
        <translation>%1 ist im dunklen Schema jetzt %2.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmMain</name>
    <message>
        <source>%1 is see-through: a page color must be opaque</source>
        <translation>%1 ist durchscheinend: Eine Seitenfarbe muss deckend sein</translation>
    </message>
    <message>
        <source>%1 takes the color of the text: a page color must be a color of its own</source>
        <translation>%1 übernimmt die Farbe des Textes: Eine Seitenfarbe muss eine eigene Farbe sein</translation>
    </message>
    <message>
        <source>%1 takes its color from elsewhere in the page: a page color must be a color of its own</source>
        <translation>%1 übernimmt die Farbe von anderswo auf der Seite: Eine Seitenfarbe muss eine eigene Farbe sein</translation>
    </message>
    <message>
        <source>The clipboard holds no color.</source>
        <translation>Die Zwischenablage enthält keine Farbe.</translation>
    </message>
    <message>
        <source>No color can be picked from the screen here.</source>
        <translation>Hier kann keine Farbe vom Bildschirm aufgenommen werden.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s color picker...</source>
        <translation>Farbauswahl der Arbeitsumgebung wird gesucht...</translation>
    </message>
    <message>
        <source>Click a color anywhere on the screen, or press Esc to cancel.</source>
        <translation>Klicken Sie irgendwo auf dem Bildschirm auf eine Farbe, oder drücken Sie Esc zum Abbrechen.</translation>
    </message>
    <message>
        <source>Picked %1 from the screen.</source>
        <translation>%1 vom Bildschirm aufgenommen.</translation>
    </message>
    <message>
        <source>Pick Color from Screen was cancelled: nothing changed.</source>
        <translation>Farbe vom Bildschirm aufnehmen wurde abgebrochen: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The color could not be picked from the screen: %1.</source>
        <translation>Die Farbe konnte nicht vom Bildschirm aufgenommen werden: %1.</translation>
    </message>
    <message>
        <source>No Recent Pages</source>
        <translation>Keine zuletzt geöffneten Seiten</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has left the Open Recent list.</source>
        <translation>%1 ist nicht mehr vorhanden und wurde aus der Liste „Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>Export the palette as...</source>
        <translation>Palette exportieren als...</translation>
    </message>
    <message>
        <source>The palette could not be exported to %1.

%2</source>
        <translation>Die Palette konnte nicht nach %1 exportiert werden.

%2</translation>
    </message>
    <message>
        <source>Its name must end in .gpl, .soc, .tokens.json or .css, which says the format.</source>
        <translation>Der Name muss auf .gpl, .soc, .tokens.json oder .css enden; daran erkennt man das Format.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>No backup of the old file could be kept: %1</source>
        <translation>Von der alten Datei konnte keine Sicherung behalten werden: %1</translation>
    </message>
    <message>
        <source>Exported the palette to %1.</source>
        <translation>Palette nach %1 exportiert.</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>Der Webbrowser konnte nicht mit %1 gestartet werden.</translation>
    </message>
    <message>
        <source>%1 - Dark Scheme</source>
        <translation>%1 - Dunkles Schema</translation>
    </message>
    <message>
        <source>Editing the dark scheme</source>
        <translation>Das dunkle Schema wird bearbeitet</translation>
    </message>
    <message>
        <source>Editing the light scheme</source>
        <translation>Das helle Schema wird bearbeitet</translation>
    </message>
    <message>
        <source>Dark scheme derived: every pair keeps its contrast.</source>
        <translation>Dunkles Schema abgeleitet: Jedes Paar behält seinen Kontrast.</translation>
    </message>
    <message>
        <source>Dark scheme derived: %1 of %2 pairs lose contrast.</source>
        <translation>Dunkles Schema abgeleitet: %1 von %2 Paaren verlieren Kontrast.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmSplash</name>
    <message>
        <source>For Win95/98/NT</source>
        <translation>Für Win95/98/NT</translation>
    </message>
</context>
<context>
    <name>tintory::PageCommands</name>
    <message>
        <source>Save the file as...</source>
        <translation>Datei speichern unter...</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>HTML Document (*.htm)</source>
        <translation>HTML-Dokument (*.htm)</translation>
    </message>
    <message>
        <source>Open a page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>HTML Files (*.htm;*.html)</source>
        <translation>HTML-Dateien (*.htm;*.html)</translation>
    </message>
    <message>
        <source>Style Sheets (*.css)</source>
        <translation>Stylesheets (*.css)</translation>
    </message>
    <message>
        <source>Opened %1: </source>
        <translation>%1 geöffnet: </translation>
    </message>
    <message>
        <source>all 6 colors from the page</source>
        <translation>alle 6 Farben von der Seite</translation>
    </message>
    <message>
        <source>the browser&apos;s defaults for all 6 colors</source>
        <translation>Standardwerte des Browsers für alle 6 Farben</translation>
    </message>
    <message>
        <source>1 color from the page; the browser&apos;s defaults for %1</source>
        <translation>1 Farbe von der Seite; Standardwerte des Browsers für %1</translation>
    </message>
    <message>
        <source>%1 colors from the page; the browser&apos;s defaults for %2</source>
        <translation>%1 Farben von der Seite; Standardwerte des Browsers für %2</translation>
    </message>
    <message>
        <source>; hover style</source>
        <translation>; Hover-Stil</translation>
    </message>
    <message>
        <source>; read %1</source>
        <translation>; gelesen: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; not read: %1</source>
        <translation>; nicht gelesen: %1</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the end of the Open status line</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The page %1 could not be opened.

%2</source>
        <translation>Die Seite %1 konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>The page could not be saved as %1.

%2</source>
        <translation>Die Seite konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The preview page could not be written to %1.

%2</source>
        <translation>Die Vorschauseite konnte nicht nach %1 geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>Der Webbrowser konnte nicht mit %1 gestartet werden.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The colors could not be applied to %1.

%2</source>
        <translation>Die Farben konnten nicht auf %1 angewendet werden.

%2</translation>
    </message>
    <message>
        <source>%1 shows the window&apos;s colors already.</source>
        <translation>%1 zeigt die Farben des Fensters bereits.</translation>
    </message>
    <message>
        <source>%1 could not be read again, so nothing was written.

%2</source>
        <translation>%1 konnte nicht erneut gelesen werden; es wurde nichts geschrieben.

%2</translation>
    </message>
    <message>
        <source>%1 was changed since the page was opened, so nothing was written.

Open the page again to apply the colors to it as it is now.</source>
        <translation>%1 wurde seit dem Öffnen der Seite geändert; es wurde nichts geschrieben.

Öffnen Sie die Seite erneut, um die Farben auf ihren jetzigen Stand anzuwenden.</translation>
    </message>
    <message>
        <source>The colors could not be applied: %1 could not be written.

%2</source>
        <translation>Die Farben konnten nicht angewendet werden: %1 konnte nicht geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>

The files written before it were put back as they were.</source>
        <translation>

Die zuvor geschriebenen Dateien wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>

These files could not be put back; their previous content is in the backup beside each: %1</source>
        <translation>

Diese Dateien konnten nicht wiederhergestellt werden; ihr bisheriger Inhalt liegt in der Sicherung neben jeder Datei: %1</translation>
    </message>
    <message>
        <source>Applied the window&apos;s colors to %1: %2 in %3; the previous content of each file is beside it, with &quot;~&quot; after its name.</source>
        <translation>Farben des Fensters auf %1 angewendet: %2 in %3; der bisherige Inhalt jeder Datei liegt daneben, mit „~“ nach ihrem Namen.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>The opened page could not be previewed with the window&apos;s colors.

%1</source>
        <translation>Die geöffnete Seite konnte nicht mit den Farben des Fensters in der Vorschau gezeigt werden.

%1</translation>
    </message>
    <message>
        <source>The copy of the opened page could not be written to %1.

%2</source>
        <translation>Die Kopie der geöffneten Seite konnte nicht nach %1 geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled; nothing was changed.</source>
        <translation>Das Lesen von %1 wurde abgebrochen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>; a dark scheme of its own</source>
        <translation>; ein eigenes dunkles Farbschema</translation>
    </message>
    <message>
        <source>var() nested or grown too deep</source>
        <translation>zu tief verschachteltes oder zu langes var()</translation>
    </message>
    <message>
        <source>rules nested over 32 levels</source>
        <translation>Regeln mit mehr als 32 Verschachtelungsebenen</translation>
    </message>
    <message>
        <source>:has() over too many elements</source>
        <translation>:has() über zu viele Elemente</translation>
    </message>
    <message>
        <source>; gave up on %1</source>
        <translation>; aufgegeben bei: %1</translation>
    </message>
</context>
<context>
    <name>tintory::ScreenPicker</name>
    <message>
        <source>the desktop&apos;s color picker gave an answer it should not</source>
        <translation>die Farbauswahl der Arbeitsumgebung gab eine unerwartete Antwort</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker answered with no color</source>
        <translation>die Farbauswahl der Arbeitsumgebung antwortete ohne Farbe</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker ended the pick</source>
        <translation>die Farbauswahl der Arbeitsumgebung hat die Auswahl beendet</translation>
    </message>
    <message>
        <source>this desktop offers no color picker</source>
        <translation>diese Arbeitsumgebung bietet keine Farbauswahl</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker did not answer</source>
        <translation>die Farbauswahl der Arbeitsumgebung hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker refused: %1</source>
        <translation>die Farbauswahl der Arbeitsumgebung hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation>der Bildschirm konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Off: this desktop lets no program read colors from the screen.</source>
        <translation>Aus: Diese Arbeitsumgebung lässt kein Programm Farben vom Bildschirm lesen.</translation>
    </message>
</context>
<context>
    <name>tintory::SettingsStore</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is not a settings file.</source>
        <translation>%1 ist keine Einstellungsdatei.</translation>
    </message>
</context>
<context>
    <name>tintory::StatusBar</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>tintory::StyleFrame</name>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>Stylesheet (CSS):</translation>
    </message>
</context>
<context>
    <name>tintory::UserFile</name>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it was.</source>
        <translation>%1 ist keine gewöhnliche Datei; sie wurde belassen, wie sie war.</translation>
    </message>
    <message>
        <source>%1 may not be written.</source>
        <translation>%1 darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The backup %1 could not be made, so %2 was not written.</source>
        <translation>Die Sicherung %1 konnte nicht angelegt werden, daher wurde %2 nicht geschrieben.</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what a file is</comment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what a file is</comment>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <comment>what a file is</comment>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <comment>what a file is</comment>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>what a file is</comment>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <comment>what a file is</comment>
        <translation>%1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is %2; it was left as it was.</source>
        <translation>%1 ist %2; es wurde belassen, wie es war.</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is %3; it was left as it was.</source>
        <translation>%1 verweist auf %2, und das ist %3; es wurde belassen, wie es war.</translation>
    </message>
    <message>
        <source>%1 could not be examined: %2.</source>
        <translation>%1 konnte nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>%1 leads through too many symbolic links.</source>
        <translation>%1 führt über zu viele symbolische Links.</translation>
    </message>
    <message>
        <source>The symbolic link %1 could not be read.</source>
        <translation>Der symbolische Link %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The backup %1 is %2, so %3 was not written.</source>
        <translation>Die Sicherung %1 ist %2, daher wurde %3 nicht geschrieben.</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <comment>what a file is</comment>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>The backup %1 could not be made (%2), so %3 was not written.</source>
        <translation>Die Sicherung %1 konnte nicht angelegt werden (%2), daher wurde %3 nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 was removed while it was written; it was not written.</source>
        <translation>%1 wurde während des Schreibens entfernt; es wurde nicht geschrieben.</translation>
    </message>
</context>
</TS>
