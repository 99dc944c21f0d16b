// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the windows need from the system, gathered in one place so that a test can hand a window
// fakes instead.

#include <QString>

namespace tintory {

class Clipboard;
class ColourDialog;
class Desktop;
class FileSystem;
class MessageBox;
class OpenDialog;
class RecentPlaces;
class Registry;
class SaveDialog;
class ScreenPicker;

struct Services {
    FileSystem* fileSystem = nullptr;
    Desktop* desktop = nullptr;
    SaveDialog* saveDialog = nullptr;
    OpenDialog* openDialog = nullptr;
    ColourDialog* colourDialog = nullptr;
    Clipboard* clipboard = nullptr;
    MessageBox* messages = nullptr;
    Registry* registry = nullptr;
    QString previewFolder;        // where the preview page is written
    QString homePage;             // the address both preview links and the About box point at
    int previewLifetimeMs = 5000; // how long the preview page stays after the last Preview
    ScreenPicker* screenPicker = nullptr; // a colour from anywhere on the screen; none: no pick
    RecentPlaces* recentPlaces = nullptr; // the pages opened last and the folder; none: forgotten
    QString guidePage = {};               // the user guide that Help > Tintory Guide opens
    // How long Open waits for a page's reading before it shows its progress and lets the window
    // go on: a moment that a user does not notice as a wait.
    int readingMomentMs = 150;
};

// The real ones, alive for the whole program.
const Services& SystemServices();

// The home page address of this build: the configured one, or the user guide that comes with
// the program (found beside the program, installed or in the build tree).
QString HomePageAddress();

// The user guide that comes with the program, found beside it (installed or in the build tree).
QString GuideAddress();

// A folder of the user's own that the user's browser can read, also one confined to the home
// folder's visible part: "Tintory" in the user's documents folder.
QString PreviewFolder();

} // namespace tintory
