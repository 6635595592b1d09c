#pragma once

#include <functional>
#include <memory>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_shape.h"
#include "engine/widgets/v_label.h"
#include "game/state/v_halvek_object.h"

namespace varnel {

/// One officer's row in the sortie window. A tap chooses the officer, and another takes the choice back.
class VHalvekCharacterPreWar : public VSprite {
 public:
  using Toggled = std::function<void(int memberIndex, bool chosen)>;

  /// An officer who must take part is chosen here and now, for good.
  VHalvekCharacterPreWar(VHalvekObject& game, MemberPtr officer, Toggled toggled);

  const MemberPtr member;

  /// The number of the officer's battle sheet, as the officer table gives it.
  static int battleSheet(const VHalvekObject& game, int memberIndex);
  /// The officer's troop, standing and facing down.
  static BitmapPtr unitPicture(VHalvekObject& game, int memberIndex);

 private:
  void onSelect();
  void showChoice();

  Toggled toggled_;
  std::shared_ptr<VShape> shape_;
  std::shared_ptr<VBitmap> bitmap_;
  std::shared_ptr<VLabel> name_;
  bool isSelect_ = false;
};

}  // namespace varnel
