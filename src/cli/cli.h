// qinglan-cli: runs any calculator window of the catalogue headlessly.
//   list [--json] | describe WINDOW [--json] | run WINDOW [ACTION ...] [--json] | batch [FILE|-]
//   | chart NAME [--json]
// Exit codes: 0 done (message boxes are output), 2 bad usage, 1 internal fault.
#pragma once
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/form.h"

namespace qinglan::cli {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Creates the window afresh, applies the actions in order (NAME=TEXT, click:NAME,
// type:NAME=TEXT, leave:NAME) and clicks the compute button last when no action
// clicked a command button. Throws UsageError for a bad window or action.
std::string RunJson(const std::string& window, const std::vector<std::string>& actions);
std::string RunText(const std::string& window, const std::vector<std::string>& actions);

// The result object of a run: window, caption, the message boxes shown, and every
// control's kind, text, check, enabled, visible and colours, in declaration order.
std::string FormJson(const Form& form, const std::vector<Message>& messages);
// The window's controls: name, kind, label, default, filter (and list items).
std::string DescribeJson(const FormDef& def);

// One batch line in, one JSON line out (without the line end).
std::string BatchLine(const std::string& line);

int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace qinglan::cli
