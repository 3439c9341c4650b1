# Compiles the reference-chart data of this directory (every *.csv and *.txt) into the
# toolkit-free core: one generated source holds each file's text as a string constant,
# looked up by file name through ChartResource() (src/core/chart.h). Re-runs when a file
# is added, removed or changed.
file(GLOB QINGLAN_CHART_FILES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/*.csv ${CMAKE_CURRENT_LIST_DIR}/*.txt)
list(SORT QINGLAN_CHART_FILES)
set(QINGLAN_CHART_ENTRIES "")
foreach(f IN LISTS QINGLAN_CHART_FILES)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
  get_filename_component(fname ${f} NAME)
  file(READ ${f} content)
  string(FIND "${content}" ")qinglan_chart\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${fname} contains the string delimiter of the embedded chart data")
  endif()
  string(APPEND QINGLAN_CHART_ENTRIES "    {\"${fname}\", R\"qinglan_chart(${content})qinglan_chart\"},\n")
endforeach()
set(QINGLAN_CHART_SOURCE ${CMAKE_BINARY_DIR}/generated/chart_resources.cpp)
file(CONFIGURE OUTPUT ${QINGLAN_CHART_SOURCE} CONTENT
"// Generated from resources/charts by resources/charts/embed.cmake: do not edit.
#include <map>
#include <string>

namespace qinglan {
const std::map<std::string, std::string>& ChartResources() {
  static const std::map<std::string, std::string> files = {
@QINGLAN_CHART_ENTRIES@  };
  return files;
}
}  // namespace qinglan
" @ONLY)
target_sources(qinglan_core PRIVATE ${QINGLAN_CHART_SOURCE})
