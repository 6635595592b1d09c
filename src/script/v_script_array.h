#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "script/statement.h"

namespace varnel {

class ResourcePackRoot;
class VAnimationMovie;
class VBitmap;
class VButton;
class VComboBox;
class VRadio;
class VSprite;
class VTextField;

/// Objects by the names that scripts gave them. An entry keeps its object alive, also after it has been disposed.
template <class T>
class Registry {
 public:
  /// Null when nothing is entered under the name.
  std::shared_ptr<T> find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second;
  }
  void enter(const std::string& name, std::shared_ptr<T> object) { entries_[name] = std::move(object); }
  void release(const std::string& name) { entries_.erase(name); }
  void clear() { entries_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<T>, std::less<>> entries_;
};

struct FunctionRecord {
  std::string name;
  /// The variables that take the arguments: "param_" and each parameter's name.
  std::vector<std::string> param;
  /// The body, as written but for its rewritten parameters.
  std::vector<ScriptLine> function;
};

/// The functions that scripts have defined, by name. It remembers the names of those that a map has dropped.
class FunctionRegistry : public Registry<const FunctionRecord> {
 public:
  void enter(const std::string& name, std::shared_ptr<const FunctionRecord> record) {
    everDefined_.insert(name);
    Registry::enter(name, std::move(record));
  }
  /// Whether a function of that name has been defined in this game, and dropped or not.
  bool wasEverDefined(std::string_view name) const { return everDefined_.contains(name); }

 private:
  std::set<std::string, std::less<>> everDefined_;
};

/// The texts of the variables that are set, by name.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The interpreter's registries.
struct VScriptArray {
  Registry<VBitmap> imgList;
  Registry<VButton> btnList;
  Registry<BitmapData> bitmapdataList;
  Registry<const ResourcePackRoot> swfList;
  FunctionRegistry funList;
  Registry<VSprite> layerList;
  Registry<VTextField> textList;
  Variables varList;
  Registry<VRadio> radioList;
  Registry<VComboBox> comboBoxList;
  Registry<VAnimationMovie> animationList;
};

}  // namespace varnel
