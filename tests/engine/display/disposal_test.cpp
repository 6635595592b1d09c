/*
 * Checks who is disposed when display objects are removed, in which order, and whether still
 * attached at that moment. Witness sprites run an action at the start of `die`, which mostly notes
 * their name in `died`. The later tests change the tree from inside that action, so disposal must
 * cope with children, and even the disposed parent, going away while it runs.
 */
#include <functional>

#include "engine/display/v_bitmap.h"
#include "engine/display/v_sprite.h"
#include "engine/engine_test.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : VSprite {
  explicit Witness(std::function<void(Witness&)> action) : onDie(std::move(action)) {}
  void die() override {
    onDie(*this);
    VSprite::die();
  }

  std::function<void(Witness&)> onDie;
};

class Disposal : public testing::Test {
 protected:
  std::shared_ptr<Witness> addWitness(Container& parent, const std::string& name) {
    // The suffix " loose" marks a witness that had already lost its parent when it died.
    return parent.add<Witness>([this, name](Witness& self) { died.push_back(self.parent() ? name : name + " loose"); });
  }

  std::shared_ptr<VSprite> layer = std::make_shared<VSprite>();
  std::vector<std::string> died;
};

TEST_F(Disposal, AChildDiesBeforeItLeavesUnlessItIsRemovedByIndex) {
  for (const char* name : {"a", "b", "c", "d"}) addWitness(*layer, name);
  // Removal by index detaches first and disposes afterwards, hence "c loose". The other three die
  // while attached.
  layer->removeChildAt(2);
  layer->removeAllChild();
  EXPECT_THAT(died, ElementsAre("c loose", "a", "b", "d"));
  EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(Disposal, ReachesThroughAPlainContainerThatIsRemoved) {
  const auto plain = layer->add<Container>();
  // A plain container only detaches the child, so this witness never reports. Removal from a
  // sprite, as further down, disposes it as well.
  addWitness(*plain, "detached only")->removeFromParent();
  addWitness(*plain, "inner");
  layer->removeChild(*plain);
  EXPECT_THAT(died, ElementsAre("inner"));
  EXPECT_THAT(plain->children(), IsEmpty());
}

TEST_F(Disposal, LeavesAContainerAttachedAndEmpty) {
  const auto pane = layer->add<VSprite>();
  const BitmapPtr owned = BitmapData::solid(2, 2, 0);
  const BitmapPtr own = BitmapData::solid(2, 2, 0);
  const BitmapPtr lent = BitmapData::solid(2, 2, 0);
  // The null entry must be skipped, and the bitmap data after it still disposed.
  pane->disposeList = {nullptr, owned};
  pane->add<VBitmap>(own)->save = false;
  pane->add<VBitmap>(lent);
  pane->graphics.beginFill(0);
  pane->graphics.drawRect({0, 0, 5, 5});
  pane->addEventListener(Event::POINTER_UP, [] {});

  pane->die();
  // A second call must do no harm. Neither call takes the pane off its parent.
  pane->die();
  EXPECT_EQ(pane->parent(), layer.get());
  EXPECT_EQ(pane->width(), 0);
  EXPECT_FALSE(pane->hasEventListener(Event::POINTER_UP));
  EXPECT_THAT((std::array{owned->width(), own->width(), lent->width()}), ElementsAre(0, 0, 2));
}

TEST_F(Disposal, AChildMayRemoveAndAddSiblingsAsItDies) {
  std::shared_ptr<Witness> second;
  std::shared_ptr<Witness> late;
  layer->add<Witness>([&](Witness&) {
    // The layer is a sprite, so this disposes "second" at once, and the running removal must not
    // dispose it again. The child added next is not part of that removal and stays.
    second->removeFromParent();
    late = addWitness(*layer, "late");
  });
  second = addWitness(*layer, "second");
  addWitness(*layer, "third");

  layer->removeAllChild();
  EXPECT_THAT(died, ElementsAre("second", "third"));
  EXPECT_THAT(layer->children(), ElementsAre(late));
}

TEST_F(Disposal, AChildMayDisposeAndDestroyItsParentAsItDies) {
  VSprite& window = *layer->add<VSprite>();
  // The layer holds the only lasting owner of the window, so this drops it in the middle of the
  // window's own `die`, which must not touch freed memory afterwards.
  window.add<Witness>([&](Witness&) { window.removeFromParent(); });
  addWitness(window, "sibling");

  window.die();
  EXPECT_THAT(died, ElementsAre("sibling"));
  EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(Disposal, EachOfManyNestedLayersDiesOnce) {
  constexpr std::size_t kDepth = 2000;
  Container* innermost = layer.get();
  for (std::size_t level = 0; level < kDepth; ++level) innermost = addWitness(*innermost, "level").get();
  // If each level disposed its child twice, the calls would double with every level. The layer
  // itself is no witness and is not counted.
  layer->die();
  EXPECT_EQ(died.size(), kDepth);
}

}  // namespace
}  // namespace varnel
