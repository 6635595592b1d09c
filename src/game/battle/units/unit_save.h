#pragma once

#include "game/battle/units/v_halvek_character_s.h"

namespace varnel {

/// The `charas` element of a unit, with a copy of its officer's element.
XmlElement getSaveData(const VHalvekCharacterS& unit);

/// The officer's element inside a `charas` element. Throws `DataError` when there is none.
const XmlElement& savedOfficer(const XmlElement& charas);
/// A number that is no side counts as the enemy's.
Belong savedSide(const XmlElement& charas);

/// The unit of a `charas` element, on a whole tile. One that was saved in the middle of an action is ready again.
UnitPtr restoreUnit(VHalvekObject& game, const XmlElement& charas, MemberPtr officer);

}  // namespace varnel
