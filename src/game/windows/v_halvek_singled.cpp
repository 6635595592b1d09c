/*
 * Plays a duel on a panel of its own, with figures painted into a ground bitmap between two
 * speakers' boxes. Every draw starts from a fresh ground, paints the visible figures from back to
 * front and steps them. Movements and the result banner run in time and finish through a guarded
 * callback, which clears the playing action and resumes the script. Closing the panel during an
 * action reports that action and resumes the script later, so the script is not left waiting.
 */
#include "game/windows/v_halvek_singled.h"

#include <utility>

#include "game/windows/pieces/basics.h"

namespace varnel {
namespace {

constexpr Rect kPanel{0, 0, VHalvekSingled::kSize.width, VHalvekSingled::kSize.height};
// Fills the height from 110 to 270, exactly between the upper face, which ends at 110, and the
// lower one, which starts at 270.
constexpr PixelRect kGround{0, 110, 600, 160};

// Even slots are on the left and odd ones on the right, and the two of a pair stand 336 pixels
// apart at the same height.
constexpr std::array<VCoordinate, VHalvekSingled::kSlotCount> kPlaces{
    {{132, 180}, {468, 180}, {144, 156}, {480, 156}, {120, 204}, {456, 204}}};
// Ordered by the height of the places: 156 for slots 2 and 3, 180 for 0 and 1, 204 for 4 and 5.
// Nearer figures are thus painted over farther ones.
constexpr std::array kSlotsFromTheBack{2, 3, 0, 1, 4, 5};

struct SpeakerPlaces {
  Rect box;
  Rect face;
  Point name;
  Point talk;
};
constexpr std::array<SpeakerPlaces, VHalvekSingled::kMainSlotCount> kSpeakers{{
    {{130, 20, 400, 80}, {10, 10, 100, 100}, {140, 28}, {140, 50}},
    {{70, 280, 400, 80}, {490, 270, 100, 100}, {80, 288}, {80, 310}},
}};
constexpr double kTextWidth = 380;
constexpr TextStyle kNameStyle = TextStyle::bold(22, kBlack);
constexpr TextStyle kTalkStyle = TextStyle::bold(18, kBlack);

constexpr double kResultDimming = 0.8;
constexpr Point kResult{200, 150};
constexpr TextStyle kResultStyle = TextStyle::bold(60, 0xFF0000);
constexpr int kResultTicks = 100;

/// Plays the sound of the figure's steps, and sets its goal.
void setOut(VHalvekCharacterS& figure, int tiles) {
  figure.playStepSound();
  // A negative number of tiles leads to the left; the row stays the same.
  figure.tagerCoordinate = figure.xy() + VCoordinate{tiles, 0} * kTileSize;
}

std::string_view resultText(int value) {
  if (value == 0) return "单条平手";
  return value > 0 ? "单条胜利" : "单条失败";
}

}  // namespace

VHalvekSingled::VHalvekSingled(VHalvekObject& state, const Officers& officers) : game(state) {
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    if (!officers[slot]) continue;
    const bool isLeft = slot % 2 == 0;
    figures_[slot] = std::make_shared<VHalvekCharacterS>(game, officers[slot], isLeft ? BELONG_SELF : BELONG_ENEMY,
                                                         isLeft ? Heading::Right : Heading::Left);
    figures_[slot]->placeAt(kPlaces[slot]);
  }
  addSpeakersAndGround();
  // The first two slots are used without a check for null, so their officers must be given.
  for (std::size_t slot = 0; slot < kMainSlotCount; ++slot) setTalk(*figures_[slot], "");
}

void VHalvekSingled::addSpeakersAndGround() {
  VDisplay::drawRect(graphics, kPanel, wash(kBlack));
  for (const SpeakerPlaces& places : kSpeakers) VDisplay::drawRoundRect(graphics, places.box, wash(kWhite));
  for (Speaker& speaker : speakers_) speaker.face = add<VBitmap>();
  background_ = addPicture(*this, freshGround(), VCoordinate{kGround.x, kGround.y}.point());
  for (std::size_t side = 0; side < speakers_.size(); ++side) {
    speakers_[side].name = addLabel(*this, "", kSpeakers[side].name, kNameStyle, kTextWidth);
  }
  for (std::size_t side = 0; side < speakers_.size(); ++side) {
    speakers_[side].talk = addLabel(*this, "", kSpeakers[side].talk, kTalkStyle, kTextWidth);
  }
}

UnitPtr VHalvekSingled::getChara(int slot) const {
  return slot >= 0 && slot < std::ssize(figures_) ? figures_[slot] : nullptr;
}

BitmapPtr VHalvekSingled::freshGround() {
  const BitmapPtr ground = game.pictures.img("singledBackground");
  // The figures are painted into this bitmap, so it has to be a copy: painting into the stored
  // picture would leave traces of every earlier frame.
  return ground ? ground->clone() : BitmapData::solid(kGround.width, kGround.height, kBlack);
}

void VHalvekSingled::draw() {
  // The end of a pose resumes the script, which may close the duel. That empties the slots.
  const auto keepAlive = shared_from_this();
  background_->bitmapData = freshGround();
  for (const int slot : kSlotsFromTheBack) {
    // This pointer keeps the figure alive through its own step, even if that step empties the
    // slot.
    const UnitPtr figure = getChara(slot);
    if (!figure) continue;
    if (figure->visible) showChara(*figure);
    // A hidden figure is still stepped while it is awaited, since otherwise its pose would never
    // end.
    if (figure->visible || figure->isAwaited()) figure->onFrame();
  }
}

void VHalvekSingled::showChara(VHalvekCharacterS& figure) {
  figure.tint();
  if (!figure.bitmapData) return;
  // Turns a place on the panel into one on the ground: {132, 180} becomes {132, 70}, as the ground
  // begins at 110, and the figure's own offset is added.
  const VCoordinate at = VCoordinate::of(figure.position() + figure.point() - background_->position());
  background_->bitmapData->blendPixels(*figure.bitmapData, figure.bitmapData->rect(), at.x, at.y);
}

void VHalvekSingled::setTalk(const VHalvekCharacterS& figure, std::string_view text) {
  // The box follows the figure's side and not its slot, so helpers speak in the same box as their
  // main figure.
  const std::size_t side = figure.belong == BELONG_SELF ? 0 : 1;
  const Speaker& speaker = speakers_[side];
  const Rect& place = kSpeakers[side].face;
  speaker.face->bitmapData = game.pictures.faceOrBlack(figure.member->face, toInteger(place.width));
  speaker.face->moveTo(place.origin());
  speaker.face->setWidth(place.width);
  speaker.face->setHeight(place.height);
  speaker.name->setHtmlText(kNameStyle.html(figure.member->name));
  speaker.talk->setHtmlText(kTalkStyle.html(text));
}

void VHalvekSingled::endAction() {
  // Cleared before the script resumes, because the next statement may begin an action of its own,
  // which a later reset would wipe out.
  playing_.reset();
  game.script.analysis();
}

std::function<void()> VHalvekSingled::then(Step step) {
  return weakly(*this, [step = std::move(step)](VHalvekSingled& duel) {
    // Does nothing if the action has already ended or been cut short, so the script is not resumed
    // a second time.
    if (duel.actionPlays()) step(duel);
  });
}

void VHalvekSingled::move(VHalvekCharacterS& figure, int tiles) {
  setOut(figure, tiles);
  figure.walk({}, then(&VHalvekSingled::endAction));
}

void VHalvekSingled::move2(VHalvekCharacterS& figure, int tiles, int speed) {
  setOut(figure, tiles);
  game.global.manager.moveTo(shared(figure), figure.tagerCoordinate, speed, then(&VHalvekSingled::endAction));
}

void VHalvekSingled::showResult(int value) {
  const auto banner = add<VSprite>();
  VDisplay::drawRect(banner->graphics, kPanel, wash(kBlack, kResultDimming));
  addLabel(*banner, resultText(value), kResult, kResultStyle);
  game.global.manager.wait(kResultTicks, then(&VHalvekSingled::endAction));
}

void VHalvekSingled::die() {
  // Taking the statement out also marks the action as over, so callbacks still under way do
  // nothing and a repeated call does not report it again.
  if (const std::optional<Statement> cutShort = std::exchange(playing_, std::nullopt)) {
    // Whatever is closing the duel has to finish first.
    game.global.manager.wait(0, [&script = game.script, statement = *cutShort] {
      script.skip(statement, "the duel was closed before the action had ended");
      script.analysis();
    });
  }
  for (UnitPtr& figure : figures_) {
    // The slot is emptied before the figure dies, so `getChara` no longer returns it from then on.
    if (figure) std::exchange(figure, nullptr)->die();
  }
  VSprite::die();
}

}  // namespace varnel
