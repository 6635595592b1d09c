/*
 * Runs a field scene: build() makes the map the current one and hands the block to a
 * FieldBlockReader, setMap() supplies grid and picture, and start() hooks up frames and taps. From
 * then on each tick moves the walkers, sorts them by depth and looks for a trigger that holds.
 * Taps and wandering both move walkers through sendTo(). Walkers and triggers may come before the
 * map file has been read; their ground is checked once rStarQuery is set. A script call can end
 * the scene midway, which ended_ records.
 */
#include "game/field/v_halvek_rmap.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/display/v_filter.h"
#include "game/field/field_block_reader.h"
#include "game/field/ground_check.h"
#include "game/field/side_menu.h"
#include "game/state/map_furniture.h"
#include "script/commands/script_function.h"

namespace varnel {
namespace {

constexpr int kUsualFramesPerTick = 4;
constexpr int kFastFramesPerTick = 2;
constexpr int kTicksPerWander = 50;
constexpr double kWanderChance = 0.2;

VCoordinate cellOf(Point point) { return VCoordinate::of({point.x / kNodeSpacing, point.y / kNodeSpacing}); }

/// Walkers keep to the nodes whose column and row add up to an even number. Two corners of every cell are such.
VCoordinate nearestEvenNode(Point point) {
  const VCoordinate cell = cellOf(point);
  const Point inside = point - (cell * kNodeSpacing).point();
  // In a cell whose column and row add up to an odd number, the even corners are top right and
  // bottom left. The diagonal between the other two decides: in cell (3,2) a point at least as far
  // right as down gives (4,2), any other (3,3).
  if ((cell.x ^ cell.y) & 1) return cell + (inside.x >= inside.y ? VCoordinate{1, 0} : VCoordinate{0, 1});
  // In an even cell the even corners are top left and bottom right, divided by the other diagonal.
  return inside.x <= kNodeSpacing - inside.y ? cell : cell + VCoordinate{1, 1};
}

}  // namespace

void VHalvekRMap::build(VHalvekObject& game, const Statement& opening) {
  game.script.scriptArray.funList.clear();
  game.storyCtrl = true;
  const auto map = game.script.scriptLayer->add<VHalvekRMap>(game);
  // The reader may run the block at once, so the map has to be the current one before it starts.
  game.rMap = map;
  map->reader_ = std::make_unique<FieldBlockReader>(*map, opening);
  map->reader_->start(opening);

  // With a map that was decoded before, the whole block and the statements after it have run by now. Such a scene
  // follows a speed that they set, and its picture covers the frame rate.
  map->framesPerTick_ = game.script.isFast() ? kFastFramesPerTick : kUsualFramesPerTick;
  if (map->frameRate_) map->setChildIndex(*map->frameRate_, 0);
}

VHalvekRMap::VHalvekRMap(VHalvekObject& state)
    : game(state), mapLayer_(add<VSprite>()), characterLayer_(add<VSprite>()), menuLayer_(add<VSprite>()) {}

VHalvekRMap::~VHalvekRMap() = default;

void VHalvekRMap::setMap(const MapFile& file) {
  // The checks below dereference rStarQuery, so the grid comes first.
  rStarQuery.emplace(file.grid);
  mapLayer_->add<VBitmap>(file.picture);
  for (const Placement& placement : std::exchange(unchecked_, {})) checkPlacement(placement);
  for (PositionTrigger& trigger : triggers_) checkTrigger(trigger);
}

void VHalvekRMap::start() {
  frameRate_ = add<FrameRateLabel>();
  field::VHalvekCtrlMenuLayer::addMenu(game, *menuLayer_);
  menuLayer_->x = kMenuLayerX;
  game.global.stage.addFrameListener(*this, [this] { onFrame(); });
  addEventListener(Event::POINTER_UP, [this](const Event& event) { onUp(event); });
  game.script.analysis();
}

void VHalvekRMap::die() {
  // Set first, since stepWalkers() and onFrame() may be further up the call stack and must stop
  // when control returns to them.
  ended_ = true;
  // A newer map may have taken over.
  if (game.rMap.lock().get() == this) {
    game.script.scriptArray.funList.clear();
    game.rMap.reset();
  }
  walkerFrames_.clear();
  VSprite::die();
}

WalkerPtr VHalvekRMap::getCharacterR(int index) const {
  const auto found = std::ranges::find(characterList, index, &VHalvekCharacterR::index);
  return found == characterList.end() ? nullptr : *found;
}

void VHalvekRMap::addCharacter(const Statement& statement) {
  const ArgumentsCheck check(game.script, statement, kWalkerArguments);
  const std::string officer = std::to_string(statement.integer(1));
  game.checkOfficer(statement, officer);
  if (const OfficerEntry* entry = game.tables.chara.find(officer))
    game.checkPicture(statement, officer, VHalvekObject::OfficerPicture::WalkerSheet, entry->walkerSheet);
  const auto walker =
      characterLayer_->add<VHalvekCharacterR>(walkerFrames(game.tables.chara[statement.integer(1)].walkerSheet),
                                              statement.integer(1), statement.integer(2), statement.integer(5) == 1);
  // Target and position start out equal, which is how a walker at rest looks to move().
  walker->tagerCoordinate = statement.coordinate(3) * kNodeSpacing;
  walker->setXy(walker->tagerCoordinate);
  characterList.push_back(walker);
  if (statement.integer(0) == 1) hero_ = walker;
  // The ground is checked once there is a map, and its fault joins the wrong count in one line.
  Placement placement{walker, statement, check.postpone()};
  if (rStarQuery) {
    checkPlacement(placement);
  } else {
    unchecked_.push_back(std::move(placement));
  }
}

// A scene of thousands of walkers holds one copy of each sheet's frames, not thousands.
const FrameTable& VHalvekRMap::walkerFrames(int sheet) {
  auto cut = walkerFrames_.find(sheet);
  if (cut == walkerFrames_.end())
    cut = walkerFrames_.emplace(sheet, VHalvekCharacterR::cutFrames(game.pictures, sheet)).first;
  return cut->second;
}

void VHalvekRMap::checkPlacement(const Placement& placement) {
  const ArgumentsCheck check(game.script, placement.source, placement.argumentFault);
  const VCoordinate node = placement.source.coordinate(3);
  if (std::optional<std::string> fault = placementFault(*rStarQuery, node))
    game.script.skipOnce(placement.source, *fault + "; the walker stands there all the same");
}

void VHalvekRMap::checkTrigger(PositionTrigger& trigger) {
  const ArgumentsCheck check(game.script, trigger.source, std::exchange(trigger.argumentFault, std::nullopt));
  const VHalvekCharacterR& walker = *trigger.walker;
  if (walker.xy() == trigger.node * kNodeSpacing) return;
  // Dividing by the spacing and multiplying back gives the same point only if it lies exactly on a
  // node.
  const bool onNodes = walker.targetNode() * kNodeSpacing == walker.tagerCoordinate;
  const std::optional<VCoordinate> start = onNodes ? std::optional(walker.targetNode()) : std::nullopt;
  if (std::optional<std::string> fault = unreachableFault(*rStarQuery, start, trigger.node))
    game.script.skipOnce(trigger.source, *fault);
}

void VHalvekRMap::removeCharacter(int index) {
  const WalkerPtr walker = getCharacterR(index);
  if (!walker) return;
  std::erase(characterList, walker);
  walker->removeFromParent();
}

void VHalvekRMap::watch(WalkerPtr walker, VCoordinate node, const Statement& source,
                        std::optional<std::string> argumentFault) {
  triggers_.push_back({std::move(walker), node, source, std::move(argumentFault)});
  if (rStarQuery) checkTrigger(triggers_.back());
}

// The route starts from the node that the walker is heading for, so a step under way is finished
// before the new path begins. Whatever was left of the old path is dropped.
void VHalvekRMap::sendTo(VHalvekCharacterR& walker, VCoordinate node) {
  // A position that has wrapped around may lie off the nodes, and no diagonal leads on from there.
  const bool onGrid = rStarQuery && walker.targetNode() * kNodeSpacing == walker.tagerCoordinate;
  const VStarQuery::Route route = onGrid ? rStarQuery->path(walker.targetNode(), node) : VStarQuery::Route{};
  // An empty route is set as well: the walker then arrives at the point that it is heading for and
  // dispatches its event, so that a listener is not left waiting.
  walker.path.emplace(route.begin(), route.end());
}

void VHalvekRMap::onFrame() {
  frameRate_->countFrame(game.global.host.loop().now());
  // With 4 frames per tick, three frames return here and the fourth moves the scene.
  if (++framesSinceTick_ < framesPerTick_) return;
  framesSinceTick_ = 0;

  stepWalkers();
  if (ended_) return;
  sortByDepth();
  // This comes last, because the hook that it calls may end the scene.
  loopListCheck();
}

void VHalvekRMap::stepWalkers() {
  ticksSinceWander_ = (ticksSinceWander_ + 1) % kTicksPerWander;
  // An arrival resumes the script, which may remove walkers or the whole map.
  for (const WalkerPtr& walker : std::vector(characterList)) {
    // The loop runs over a copy, so a walker removed during this tick is still in it, but has no
    // parent.
    if (!walker->parent()) continue;
    walker->onFrame();
    if (ended_) return;
    // The count returns to 0 on every 50th tick, and only then may walkers without nodes ahead set
    // off.
    if (ticksSinceWander_ == 0 && hero_ && walker->index != hero_->index && !walker->hasNodesAhead()) wander(*walker);
    walker->filters.assign(isUnderPointer(*walker) ? 1 : 0, VFilter::SUN);
  }
}

void VHalvekRMap::wander(VHalvekCharacterR& walker) {
  Host& host = game.global.host;
  // A random number is drawn only for a walker that roams while the player has control; above 0.2
  // it stays put until the next round.
  if (!walker.ismoving || game.storyCtrl || host.random() > kWanderChance) return;
  const Point goal{host.random() * kStage.width, host.random() * kStage.height};
  if (cellOf(goal) != walker.targetNode()) sendTo(walker, nearestEvenNode(goal));
}

void VHalvekRMap::sortByDepth() {
  std::vector<WalkerPtr> byDepth = characterList;
  // The sort is stable, so walkers at equal height keep the order of characterList and do not swap
  // places from tick to tick.
  std::ranges::stable_sort(byDepth, {}, &VHalvekCharacterR::y);
  for (std::size_t rank = 0; rank < byDepth.size(); ++rank) characterLayer_->setChildIndex(*byDepth[rank], rank);
}

void VHalvekRMap::loopListCheck() {
  const auto holding = std::ranges::find_if(
      triggers_, [](const PositionTrigger& trigger) { return trigger.walker->xy() == trigger.node * kNodeSpacing; });
  // One flag serves all triggers, and a hook is called only when it turns from false to true.
  // While one trigger holds, a second that begins to hold is not called.
  const bool heldBefore = std::exchange(triggerHolds_, holding != triggers_.end());
  if (!triggerHolds_ || heldBefore) return;
  // Walker 3 on node (4,6) gives characterAt_3_4_6.
  const std::string hook =
      fmt::format("characterAt_{}_{}_{}", holding->walker->index, holding->node.x, holding->node.y);
  // The script goes on without it, as ever; the walker may come back many times.
  if (!game.script.scriptArray.funList.find(hook))
    game.script.skipOnce(holding->source, "the scene has no function " + hook, hook);
  ScriptFunction::call(game.script, "Call." + hook + "();");
}

bool VHalvekRMap::isUnderPointer(const VHalvekCharacterR& walker) const {
  return walker.inHitPoint(game.global.stage.pointerIn(*this) - walker.position());
}

void VHalvekRMap::onUp(const Event& event) {
  // A tap on a button must not send the hero walking as well.
  if (game.storyCtrl || dynamic_cast<const VButton*>(event.target)) return;

  // Where walkers overlap, the one added first takes the tap.
  const auto tapped =
      std::ranges::find_if(characterList, [this](const WalkerPtr& walker) { return isUnderPointer(*walker); });
  if (tapped != characterList.end()) {
    ScriptFunction::call(game.script, fmt::format("Call.characterclick{}();", (*tapped)->index));
    return;
  }
  const Point tap = game.global.stage.pointerIn(*this);
  // Taps are ignored while the hero has nodes left in its path; on the last step they count again.
  if (hero_ && !hero_->hasNodesAhead() && cellOf(tap) != hero_->targetNode()) sendTo(*hero_, nearestEvenNode(tap));
}

}  // namespace varnel
