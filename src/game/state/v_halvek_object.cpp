/*
 * Finds party members, numbers new items and reports officers or pictures that the loaded data
 * lacks. Reports go through the script under a key text, which keeps them from repeating.
 */
#include "game/state/v_halvek_object.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace varnel {

// pictures and sound are built from the member script, so it must stay declared before them.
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

void VHalvekObject::checkPictures(const Statement& statement, const std::string& officer,
                                  std::initializer_list<NumberedPicture> wanted) {
  struct Kind {
    std::string_view name;
    std::vector<const Pictures::List*> lists;
  };
  const auto kindOf = [this](OfficerPicture picture) -> Kind {
    switch (picture) {
      case OfficerPicture::WalkerSheet: return {"walker sheet R", {&pictures.charaR0List, &pictures.charaR1List}};
      case OfficerPicture::BattleSheet:
        return {"battle sheet S", {&pictures.charaATKList, &pictures.charaMOVList, &pictures.charaSPCList}};
      // The face is returned after the switch, so that every path yields a kind.
      case OfficerPicture::Face: break;
    }
    return {"face Face", {&pictures.charaFaceList}};
  };
  std::vector<std::string> faults;
  std::vector<std::string> subjects;
  for (const auto [picture, number] : wanted) {
    const Kind kind = kindOf(picture);
    std::string subject = fmt::format("peo{}'s {}", officer, kind.name);
    // Asked before claimLack(), so a subject already reported claims nothing again.
    if (script.hasReported(subject)) continue;
    std::vector<std::string> lacking;
    for (const Pictures::List* list : kind.lists) {
      if (std::optional<std::string> file = pictures.claimLack(*list, number)) lacking.push_back(std::move(*file));
    }
    if (lacking.empty()) continue;
    // Two faults join into one line, as in "officer peo3's walker sheet R=4 is not in ..., and
    // peo3's face Face=7 is not in ...".
    faults.push_back(fmt::format("{}{}={} is not in {}", faults.empty() ? "officer " : "and ", subject, number,
                                 fmt::join(lacking, ", nor in ")));
    subjects.push_back(std::move(subject));
  }
  if (faults.empty()) return;
  script.skipOnce(statement, fmt::format("{}", fmt::join(faults, ", ")), fmt::format("{}", fmt::join(subjects, "; ")));
  // The key above joins all subjects and so matches none of them alone when there are several.
  // Each is therefore passed over by itself too, after the join, since this moves the texts away.
  for (std::string& subject : subjects) script.passOver(std::move(subject));
}

int VHalvekObject::itemObjectId() {
  constexpr std::string_view kCounter = "HalvekItemObjectId";
  // The variable holds the id handed out last. Without it counting starts from 1, so the first
  // item gets 2. Being a script variable, the counter is shared with anything else that sets or
  // clears the script's variables.
  const int last = script.scriptArray.varList.contains(kCounter) ? toInteger(script.variable(kCounter)) : 1;
  const int id = toInteger(last + 1.0);
  script.setVariable(kCounter, std::to_string(id));
  return id;
}

void VHalvekObject::addItem(std::string index, std::string lv) {
  itemsList.push_back({std::to_string(itemObjectId()), std::move(index), std::move(lv)});
}

}  // namespace varnel
