#pragma once

#include "art/figures/body/view.h"
#include "art/figures/look.h"

namespace varnel::art {

/// Where the rider's hips rest.
constexpr Spot kSaddle{0, 17.5, -1.5};

/// A horse is painted in two goes, because part of it is nearer to the player than its rider is.
class Horse {
 public:
  /// The look must have a horse.
  Horse(Canvas& canvas, const Look& look, View view, double gait);

  void paintBehindRider() const;
  void paintBeforeRider() const;

 private:
  Path limb(Spot from, double fromRadius, Spot to, double toRadius) const;
  void paintLeg(double right, double ahead, double swing) const;
  void paintTrunk() const;
  void paintNeckAndHead() const;
  void paintTail() const;

  Canvas& canvas_;
  const Dress& dress_;
  View view_;
  double gait_;
  Colour coat_;
  Colour mane_;
};

}  // namespace varnel::art
