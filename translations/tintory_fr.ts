<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Design</name>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Body Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Modern CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Co&amp;lor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Color &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic&amp;k Color from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contrast Check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text on Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link on Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link on Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link on Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover on Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link against Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link against Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✔ passes AA and AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✔ passes AA, ✘ fails AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✘ fails AA and AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✔ passes 3:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✘ fails 3:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preferred for body text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>body text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fluent text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimum for any text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non-text only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too low for any use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✘ A hovered link gives no visible cue: the hover rule neither underlines nor changes the weight, and the Hover color is within 3:1 of the Link color (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is over 1 MiB (1,048,576 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is imported deeper than 8 sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it imports itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is over 1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page&apos;s sheets are over 4 MiB together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a network address, which is not fetched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a file on another computer, which is not fetched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::AppTexts</name>
    <message>
        <source>Made by the %1 developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a color tool for web authors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::ColourFrame</name>
    <message>
        <source>Color Change:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::CommandLine</name>
    <message>
        <source>Pick the colors of a web page and copy the HTML for them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A web page or style sheet whose colors to open, as File &gt; Open does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[page]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one page can be opened at a time.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::FileSystem</name>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file may not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a plain folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other users may write in the folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::FrmAbout</name>
    <message>
        <source>About Tintory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::FrmContrast</name>
    <message>
        <source>Contrast Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link told from the text by color alone needs 3:1 against it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc is the contrast of text on the background by the draft method of WCAG 3, negative for light text on a dark background, with the use it allows. The verdicts are those of WCAG 2.2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the pointer is on a link, a browser shows it pressed in the Hover color, so the Hover color hides the Active Link color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lightness of it passes %1 for %2 as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 still fails: no lightness of %2 passes it together with %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 still fail: no lightness of %2 passes them together with %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <comment>between the sentences of a fix</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::FrmMain</name>
    <message>
        <source>%1 is see-through: a page color must be opaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the color of the text: a page color must be a color of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes its color from elsewhere in the page: a page color must be a color of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No color can be picked from the screen here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s color picker...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a color anywhere on the screen, or press Esc to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked %1 from the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color from Screen was cancelled: nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color could not be picked from the screen: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::FrmSplash</name>
    <message>
        <source>For Win95/98/NT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::PageCommands</name>
    <message>
        <source>Save the file as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Document (*.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files (*.htm;*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Sheets (*.css)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all 6 colors from the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the browser&apos;s defaults for all 6 colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 color from the page; the browser&apos;s defaults for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colors from the page; the browser&apos;s defaults for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; hover style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <comment>the end of the Open status line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 could not be opened.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be saved as %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview page could not be written to %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::ScreenPicker</name>
    <message>
        <source>the desktop&apos;s color picker gave an answer it should not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker answered with no color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker ended the pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no color picker: it needs the desktop portal&apos;s Screenshot interface, version 2 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this desktop offers no color picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::SettingsStore</name>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a settings file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::StatusBar</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintory::StyleFrame</name>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
