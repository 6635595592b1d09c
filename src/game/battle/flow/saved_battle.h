#pragma once

#include <vector>

#include "game/battle/flow/v_halvek_smap.h"

namespace varnel {

/// The map entry of a battle save, with its `saveName` and `charaLength`.
XmlElement battleSaveEntry(const VHalvekSMap& battle);
/// The unit entries that follow it.
std::vector<XmlElement> unitSaveEntries(const VHalvekSMap& battle);

/// What a battle save leaves in `sMapSaveXml`. Throws `DataError` for a save from which no battle can be rebuilt.
XmlElement pendingBattle(const SaveFile& save);

/// Rebuilds the units, the conditions, the weather, the round and the view from a pending battle.
void restoreBattle(VHalvekSMap& battle, const XmlElement& pending);

/// Unsets the variables with which triggers guard their once-only events. Those of a pending battle are set again.
void resetGuardVariables(VHalvekObject& game);

}  // namespace varnel
