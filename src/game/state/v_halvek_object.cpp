#include "game/state/v_halvek_object.h"

#include <algorithm>
#include <utility>

namespace varnel {

VHalvekObject::VHalvekObject(VScript& interpreter, HostHooks& hostHooks, Screens& windows)
    : script(interpreter),
      global(interpreter.global),
      hooks(hostHooks),
      screens(windows),
      pictures(script),
      sound(script) {}

MemberPtr VHalvekObject::findMember(int index) const {
  const auto found = std::ranges::find(memberList, index, &VHalvekMember::index);
  return found == memberList.end() ? nullptr : *found;
}

void VHalvekObject::checkOfficer(const Statement& statement, const std::string& number) {
  const std::string entry = "peo" + number;
  if (!tables.chara.find(number)) script.skipOnce(statement, "the officer table has no entry " + entry, entry);
}

int VHalvekObject::itemObjectId() {
  constexpr std::string_view kCounter = "HalvekItemObjectId";
  const int last = script.scriptArray.varList.contains(kCounter) ? toInteger(script.variable(kCounter)) : 1;
  const int id = toInteger(last + 1.0);
  script.setVariable(kCounter, std::to_string(id));
  return id;
}

void VHalvekObject::addItem(std::string index, std::string lv) {
  itemsList.push_back({std::to_string(itemObjectId()), std::move(index), std::move(lv)});
}

}  // namespace varnel
