/*
 * Connects a shape to the painter and describes its drawing by the revision number alone.
 */
#include "platform/display/shape.h"

#include "platform/display/painter.h"

namespace varnel {

void Shape::paint(Painter& painter) const { painter.drawGraphics(graphics); }

void Shape::describeContent(Fingerprint& fingerprint) const { fingerprint.add(graphics.revision()); }

}  // namespace varnel
