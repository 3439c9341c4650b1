#include "core/catalogue.h"

#include <map>
#include <memory>

namespace qinglan {

namespace {
std::map<std::string, FormFactory>& registry() {
  static std::map<std::string, FormFactory> r;
  return r;
}
}  // namespace

FormRegistration::FormRegistration(const char* window, FormFactory factory) { registry()[window] = factory; }

const std::vector<CatalogueEntry>& Catalogue() {
  static const std::vector<CatalogueEntry> rows = {
      {"Form1", "单层地下室侧墙计算", "f1", "地下室", "f11", "单层地下室侧墙计算"},
      {"Form2", "两层地下室侧墙计算", "f1", "地下室", "f12", "两层地下室侧墙计算"},
      {"Form3", "三层地下室侧墙计算", "f1", "地下室", "f13", "三层地下室侧墙计算"},
      {"Form14", "地下室抗浮", "f1", "地下室", "f14", "地下室抗浮计算"},
      {"Form21", "剪力墙稳定验算", "q", "墙", "q1", "稳定性验算"},
      {"Form5", "柱配筋率计算", "z", "柱", "f3", "柱配筋率"},
      {"Form7", "偏压构件计算", "z", "柱", "f4", "柱单偏压"},
      {"Form10", "异型柱形心计算", "z", "柱", "f9", "异型柱形心"},
      {"Form18", "梁配筋", "liang", "梁", "f18", "单筋梁"},
      {"Form20", "双筋截面", "liang", "梁", "f20", "双筋梁"},
      {"Form13", "Form13", "lou", "楼板", "f21", "局部荷载验算"},
      {"Form8", "地基计算", "j", "基础", "f7", "独立基础"},
      {"Form25", "人工挖孔灌注桩", "j", "基础", "j2", "人工挖孔灌注桩"},
      {"Form28", "Form28", "j", "基础", "j3", "钻孔灌注桩"},
      {"Form4", "水箱计算", "f2", "水箱", "f2", nullptr},
      {"Form6", "风荷载计算", "f6", "风荷载", "f6", nullptr},
      {"Form17", "人防侧墙", "r", "人防", "f17", "侧墙"},
      {"Form15", "人防隔墙", "r", "人防", "f15", "隔墙"},
      {"Form11", "门框墙计算", "r", "人防", "m1", "门框墙"},
      {"Form16", "人防顶板", "r", "人防", "f16", "顶板"},
      {"Form9", "其它", "g", "工具", "f8", "工具一"},
      {"Form12", "工具二", "g", "工具", "f10", "工具二"},
      {"Form19", "截面转换配筋变化", "g", "工具", "f19", "工具三"},
      {"Form24", "预埋件", "y", "预埋件", "y", nullptr},
      {"Form22", "截面特性", "gg", "钢结构", "gg1", "截面特性"},
      {"Form23", "压型钢板", "gg", "钢结构", "gg2", "压型钢板"},
      {"Form26", "Form26", "tt", "工程量统计", "tt1", "人工挖孔桩"},
      {"Form27", "Form27", "tt", "工程量统计", "tt2", "独立基础"},
  };
  return rows;
}

const CatalogueEntry* FindCatalogueEntry(const std::string& window) {
  for (const auto& e : Catalogue())
    if (window == e.window) return &e;
  return nullptr;
}

bool IsBuilt(const std::string& window) { return registry().count(window) > 0; }

const FormDef& FindForm(const std::string& window) {
  const CatalogueEntry* e = FindCatalogueEntry(window);
  if (!e) throw UnknownControl("no window " + window + " in the catalogue");
  auto it = registry().find(window);
  if (it != registry().end()) return it->second();
  static std::map<std::string, std::unique_ptr<FormDef>> empty;
  auto& slot = empty[window];
  if (!slot) slot = std::make_unique<FormDef>(e->window, e->caption, column({}));
  return *slot;
}

}  // namespace qinglan
