// Qt's own texts (message-box buttons, the edit context menu, the child-window menu) in
// Chinese whatever the locale of the machine: the program is Chinese throughout.
#pragma once

namespace qinglan::shell {

// Loads Qt's zh_CN translations from the Qt translation directory and installs them on
// the application (once). False when they are not installed.
bool InstallQtTranslations();

}  // namespace qinglan::shell
