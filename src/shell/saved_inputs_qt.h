// Saved inputs in the desktop program. Ctrl+S saves the inputs of the calculator window
// in front to NAME.qinglan.json (a line of qinglan-cli batch); Ctrl+O opens such a file,
// as does dropping it on the main window and `qinglan FILE`: the window opens with those
// inputs applied to its defaults and computed. Every calculator window's context menu
// holds the same two entries, "保存输入…" and "打开输入…"; the menu bar is not touched.
// A file that is not a saved case, names an unknown window or control, or is larger than
// 1 MiB is refused with a message box saying why, and no window changes.
#pragma once
#include <QString>
#include <QStringList>

#include <functional>

#include "core/form.h"

class QWidget;

namespace qinglan::shell {

class FormView;
class MainWindow;

// Object names of the entries (the main window's shortcut actions and the context menu).
extern const char* const kSaveInputsActionName;  // "saveInputs"
extern const char* const kOpenInputsActionName;  // "openInputs"

// Ctrl+S and Ctrl+O on the main window, files dropped on it, and the context menu of
// every calculator window it opens.
void AttachSavedInputs(MainWindow& w);

// Gives the view's window the context menu with the two entries (once).
void AddInputsMenu(MainWindow& w, FormView& view);

// Saves the view's inputs to `path` (NAME.qinglan.json); a failure is reported with a
// message box and leaves an earlier file whole. Returns whether the file was written.
bool SaveInputs(MainWindow& w, FormView& view, const QString& path);

// Opens a saved case: its window comes to the front with the inputs applied to its
// defaults and computed. Returns the view, or nullptr after a refusal (message box).
FormView* OpenInputs(MainWindow& w, const QString& path);

// The file arguments of `qinglan FILE ...`, opened in order.
void OpenInputsFromArguments(MainWindow& w, const QStringList& files);

// Where the paths come from: file dialogs by default; tests put in their own. Each
// returns the chooser it replaces. An empty path from a chooser cancels.
using InputsPathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
InputsPathChooser SetSaveInputsChooser(InputsPathChooser chooser);
InputsPathChooser SetOpenInputsChooser(InputsPathChooser chooser);

// Where the refusals and failed saves go: a modal message box by default.
using InputsReporter = std::function<void(QWidget* parent, const Message& m)>;
InputsReporter SetInputsReporter(InputsReporter reporter);

}  // namespace qinglan::shell
