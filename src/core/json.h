// JSON for the fronts and for saved inputs: nlohmann's ordered_json, whose objects keep
// their keys in the order they were written, so that a result object lists the window,
// the message boxes and the controls in declaration order.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace qinglan {

using Json = nlohmann::ordered_json;

// One compact line; UTF-8 is written as it is (not as \u escapes). A text that is not
// valid UTF-8 (an argument typed in another encoding) is written with U+FFFD in place of
// the broken bytes, so the line stays valid JSON.
inline std::string DumpJson(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace qinglan
