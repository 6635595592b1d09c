/*
 * Shows a speaking officer in a box that keeps clear of the speaker's figure on the field map. A
 * box that is still up is removed first; then come the mask, the place, the portrait and the typed
 * text, and the last two need the place that the search for the speaker returns. A tap counts only
 * once the text is complete: it removes the box and then resumes the script.
 */
#include "game/windows/speech_box.h"

#include "engine/core/v_event.h"
#include "engine/widgets/v_label.h"
#include "game/battle/flow/v_halvek_smap.h"
#include "game/field/v_halvek_rmap.h"
#include "game/windows/stage_mask.h"

namespace varnel {
namespace {

constexpr Point kUsualPlace{200, 300};
/// For a speaker in the right half of the stage, and for one in the lower half.
constexpr Point kEvadingPlace{10, 30};
constexpr double kBoxHeight = 180;
/// How far the sign reaches into the walker's picture from the side, and how far it stands above it.
constexpr double kSignOverlap = 15;

// These lie in the box.
constexpr Rect kFace{30, 33, 120, 120};
constexpr Point kName{160, 30};
constexpr Rect kSpeech{160, 60, 370, 90};

constexpr const char* kTalkName = "HalvekTalk";

}  // namespace

void SpeechBox::show(VHalvekObject& game, const std::string& officer, std::string_view text, int delayMs) {
  // Removed directly and not through `close`, because a box that is merely replaced must not
  // resume the script.
  if (const auto former = game.talkLayer.lock()) former->removeFromParent();
  const auto box = game.script.scriptLayer->add<SpeechBox>(game);
  game.talkLayer = box;

  addStageMask(game.script, *box);
  const Point place = box->meetSpeaker(toInteger(officer));
  box->addPortrait(game.tables.chara[officer], place);
  box->addSpeech(text, delayMs, place);
}

Point SpeechBox::meetSpeaker(int index) {
  const auto field = game_.rMap.lock();
  // The field map takes precedence: the battle camera moves only when there is no field. Without a
  // walker on the field the box goes to its usual place.
  if (const auto battle = game_.sMap.lock(); battle && !field) {
    if (const UnitPtr unit = battle->getCharacterS(index)) battle->camera.centreOn(unit->xy());
  }
  const WalkerPtr walker = field ? field->getCharacterR(index) : nullptr;
  if (!walker) return kUsualPlace;

  // The remainder by 4 leaves the direction, whichever group of four the action belongs to. The
  // sign is used as drawn from `UP` onwards and mirrored below it.
  const bool facesRight = walker->action() % 4 >= VHalvekCharacterR::UP;
  const BitmapPtr picture = game_.pictures.img("talk_sign.gif");
  const auto sign = add<VBitmap>(facesRight ? picture : VImage::horizontal(picture));
  // For a walker 48 wide and a sign 30 wide, the sign starts at 48 - 15 = 33 on the right or at 15
  // - 30 = -15 on the left, so it overlaps the walker by 15 either way.
  sign->moveTo(walker->position() +
               Point{facesRight ? walker->width() - kSignOverlap : kSignOverlap - sign->width(), -kSignOverlap});
  game_.script.scriptArray.imgList.enter("talkSign", sign);
  // Each axis is decided on its own: a walker in the right half but the upper one puts the box at
  // {10, 300}.
  return {(walker->x >= kStage.width / 2 ? kEvadingPlace : kUsualPlace).x,
          (walker->y >= kStage.height / 2 ? kEvadingPlace : kUsualPlace).y};
}

void SpeechBox::addPortrait(const OfficerEntry& officer, Point box) {
  VScriptArray& registries = game_.script.scriptArray;
  const auto backing = addPicture(*this, game_.pictures.img("talk.png"), box);
  backing->setHeight(kBoxHeight);
  backing->name = kTalkName;
  registries.imgList.enter(kTalkName, backing);

  const Point face = box + kFace.origin();
  // A face that the list lacks is a black square that fills the frame.
  const BitmapPtr picture = game_.pictures.faceOrBlack(officer.face, toInteger(kFace.width));
  registries.imgList.enter("face", addPicture(*this, picture, face));
  game_.setBox({face.x, face.y, kFace.width, kFace.height}, *this);

  const auto label = addLabel(*this, officer.name, box + kName, TextStyle::bold(22, 0xFF0000));
  label->name = "talkname";
  registries.textList.enter(label->name, label);
}

void SpeechBox::addSpeech(std::string_view text, int delayMs, Point box) {
  const auto speech = add<VTextField>();
  speech->name = kTalkName;
  speech->setWordWrap(true);
  speech->setWidth(kSpeech.width);
  speech->setHeight(kSpeech.height);
  speech->moveTo(box + kSpeech.origin());
  // The backing has the same name, but it is entered in the image list and this in the text list,
  // so the two entries do not meet.
  game_.script.scriptArray.textList.enter(kTalkName, speech);

  // Black would not show on the box.
  StyleSheet sheet = VTextField::typingSheet();
  sheet.erase(".black");
  speech->setWindText(game_.global.host.loop(), text, sheet, delayMs);
  // Kept in a field so that `die` can take off the very listener that was added.
  closeOnTap_ = weakly(*this, &SpeechBox::close);
  speech->addEventListener(VEvent::VTEXT_MAX,
                           [this] { game_.script.scriptLayer->addEventListener(Event::POINTER_UP, *closeOnTap_); });
}

void SpeechBox::close() {
  // The box goes first, since the resumed script may go straight on to show another one.
  removeFromParent();
  game_.script.analysis();
}

void SpeechBox::die() {
  // The script layer is not part of the box, so a listener left there would stay after the box is
  // gone.
  if (closeOnTap_) game_.script.scriptLayer->removeEventListener(Event::POINTER_UP, *closeOnTap_);
  VSprite::die();
}

}  // namespace varnel
