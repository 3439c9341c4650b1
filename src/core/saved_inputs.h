// Saved inputs: a case of a calculator window kept in a file NAME.qinglan.json that
// holds one JSON object {"window": "Form8", "actions": ["Text1=300", "click:Option2"]},
// the same line that qinglan-cli batch runs. Saving writes the inputs that differ from
// the window's defaults; opening applies them to the window's defaults and computes.
// The same action grammar as the command line: NAME=TEXT (an entry's text, or a list
// item), click:NAME (button, option, check box), type:NAME=TEXT, leave:NAME.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/form.h"

namespace qinglan {

struct SavedInputs {
  std::string window;
  std::vector<std::string> actions;
};

// Why a text or a file is not a case that can be opened, or a file cannot be written.
enum class InputsFault {
  NotJson,         // not JSON text at all
  NotInputs,       // JSON, but not {"window": "...", "actions": ["...", ...]}
  UnknownWindow,   // a window outside the catalogue
  UnknownControl,  // a control the window does not have
  BadAction,       // an action that the control cannot take, or no action at all
  TooLarge,        // a file larger than kMaxInputsFileBytes
  Unreadable,      // a file that cannot be read
  Unwritable,      // a file that cannot be written (the earlier file is left as it was)
};

class InputsError : public std::runtime_error {
 public:
  InputsError(InputsFault f, const std::string& what) : std::runtime_error(what), fault(f) {}
  InputsFault fault;
};

// A saved case is a few hundred bytes; anything much larger is not one.
constexpr std::uintmax_t kMaxInputsFileBytes = 1u << 20;  // 1 MiB

// Reads one JSON object with "window" (a string) and "actions" (an array of strings,
// may be absent). A key written twice counts with its first value. Throws InputsError
// (NotJson, NotInputs). Neither the window nor the actions are checked here.
SavedInputs ParseInputs(const std::string& text);

// The object as one line of compact JSON (no line end), keys in the order window, actions.
std::string InputsLine(const SavedInputs& inputs);

// What the user set in the window, as actions that bring a fresh window there: every
// entry text, list choice, option and check box that differs from the declaration's
// default, in declaration order (result fields, read-only fields and sheets are output
// and left out). Where a handler rewrites a field set before it (an option that fills in
// a strength, a list that looks up section values), the field is set again after the
// others, so that running the actions and the compute gives the texts the window holds.
SavedInputs CaptureInputs(const Form& form);

// Throws InputsError (UnknownControl, BadAction) when the action does not fit the
// window's declaration; the same checks as the command line, with its messages.
void CheckAction(const FormDef& def, const std::string& action);

// Applies one action (after CheckAction). clickedButton is set when a command button
// was clicked.
void ApplyAction(Form& form, const std::string& action, bool& clickedButton);

// Checks every action first (nothing is applied when one is refused), then applies them
// in order and clicks the window's compute button last unless an action clicked a
// command button.
void RunInputs(Form& form, const std::vector<std::string>& actions);

// A saved-inputs file: refused (InputsError) when it is larger than 1 MiB, cannot be
// read, is not such an object, names a window outside the catalogue, or holds an
// action that does not fit that window. Nothing is applied here.
SavedInputs ReadInputsFile(const std::string& path);

// Writes the line and a line end to a temporary file beside `path`, flushes it to the
// disk and renames it over `path`: a save that fails leaves an earlier file whole.
// Throws InputsError(Unwritable) with the reason.
void WriteInputsFile(const std::string& path, const SavedInputs& inputs);
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace qinglan
