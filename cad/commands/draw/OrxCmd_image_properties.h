#pragma once

#include "OrxCmdCad.h"

namespace Orx {

// Gives a placed image the current transparency: a first click picks an
// image of the active drawing, the next one applies the value chosen in
// the panel.
class Cmd_image_properties : public CmdCad
{
public:
    Cmd_image_properties();

    // "enter point to select image" while nothing is selected, else "enter
    // point to apply image properties".
    QString hint() const override;
    // The transparency block.
    QString dialogZml() const override;

    // Picks an image under the point, or applies the transparency to the
    // first selected object when it is an image of the active file.
    void enterPoint(const QPointF &point, Display *view) override;
    // Steps to the next image under the picking click.
    void enterReset(Display *view) override;
};

} // namespace Orx
