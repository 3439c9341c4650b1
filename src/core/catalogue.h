// The menu bar of the main window: 13 top-level entries, 28 commands, one calculator
// window per command. Calculator modules register their window declaration by name;
// a window not yet built opens as an empty window with its caption.
#pragma once
#include <string>
#include <vector>

#include "core/form.h"

namespace qinglan {

struct CatalogueEntry {
  const char* window;         // "Form8"
  const char* caption;        // window caption "地基计算"
  const char* topControl;     // "j"
  const char* topCaption;     // "基础"
  const char* commandControl; // "f7" (the top-level control for a top-level command)
  const char* commandCaption; // "独立基础"; nullptr: the top-level entry is the command
};

const std::vector<CatalogueEntry>& Catalogue();
const CatalogueEntry* FindCatalogueEntry(const std::string& window);

// The window declaration: the registered one, or an empty window with its caption.
// Throws UnknownControl for a name outside the catalogue.
const FormDef& FindForm(const std::string& window);
bool IsBuilt(const std::string& window);

using FormFactory = const FormDef& (*)();
struct FormRegistration {
  FormRegistration(const char* window, FormFactory factory);
};

}  // namespace qinglan
