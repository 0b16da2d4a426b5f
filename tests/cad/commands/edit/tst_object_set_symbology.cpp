/*
 * Exercises the command that applies line attributes. A first click picks an object of the active
 * drawing. A second click anywhere then either gives the picked line the current colour, width and
 * style (set mode) or copies the line's values into the current attributes (capture mode), and
 * clears the selection. Objects already selected in the active drawing skip the pick. Tests check
 * the saved record, the change counter, that reference objects are never picked or changed, the
 * panel per mode, and deletion or closing between the clicks.
 */
#include "command_fixture.h"

#include "OrxCadControls.h"
#include "OrxCadObject_symbol.h"
#include "OrxCmd_object_set_symbology.h"
#include "OrxPanelSnippet.h"
#include "OrxZmlWriter.h"

using namespace Orx;

namespace {

// In the placed active drawing a red line A from (100, 50) to (100, 90), a
// red line C from (40, 50) to (40, 90) and a symbol S at (160, 50); a red
// line R of the reference from (-40, 10) to (-20, 10).
class SetSymbology : public cmdtest::CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        a_ = line({0, 0}, {20, 0});
        c_ = line({0, 30}, {20, 30});
        {
            UpdateLock lock;
            // The symbol takes no line attributes, yet it still counts as an edit when a selection
            // is set.
            s_ = new CadObject_symbol(Point2F(0, -30), file_, "point");
        }
        r_ = line({0, 0}, {40, 0}, ref_);
        // Zeroed so the counters below count only the command's edits.
        file_->changeCounter_ = 0;
        cmd_ = start<Cmd_object_set_symbology>();
        // The current attributes differ from the lines' red, 0.5 and solid, so any applied change
        // shows.
        CadAttrCol *attrs = CadAttrCol::instance();
        attrs->color_.set(Color(Color::green));
        attrs->width_.set(2.0);
        attrs->style_.set("dashed");
    }

    static void select(std::initializer_list<ObjectDisplable *> objects)
    {
        UpdateLock lock;
        for (ObjectDisplable *object : objects)
            object->setSelected(true);
    }
    static void expectLook(const CadObject_linePro *line, const Color &color, double width,
                           const QByteArray &style)
    {
        EXPECT_EQ(line->color_, color);
        EXPECT_EQ(line->width_, width);
        EXPECT_EQ(line->style_, style);
    }
    // The text the owning file would save for the object, used to compare the whole stored state.
    QString record(const ObjectDisplable *object) const
    {
        return QString::fromUtf8(object->parent_->recordBytes(object));
    }

    const QPointF onA {100, 80};
    const QPointF onC {40, 70};
    const QPointF empty {-150, -80};

    CadObject_linePro *a_ = nullptr;
    CadObject_linePro *c_ = nullptr;
    CadObject_symbol *s_ = nullptr;
    CadObject_linePro *r_ = nullptr;
    Cmd_object_set_symbology *cmd_ = nullptr;   // owned by the stack
};

TEST_F(SetSymbology, SetModeGivesThePickedLineTheCurrentAttributes)
{
    EXPECT_EQ(hint(), QStringLiteral("enter point to select object"));
    const QString before = record(a_);
    click(onA);
    EXPECT_EQ(hint(), QStringLiteral("enter point to set object attributes, reset to cancel selection"));
    // The pick alone changes nothing.
    EXPECT_EQ(record(a_), before);
    EXPECT_EQ(file_->changeCounter_, 0);

    // The second click needs no object under it. It applies the attributes to A alone as one edit
    // and returns to the first prompt.
    click(empty);
    expectLook(a_, Color(Color::green), 2.0, "dashed");
    expectLook(c_, Color(Color::red), 0.5, "solid");
    EXPECT_EQ(file_->changeCounter_, 1);
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_EQ(hint(), QStringLiteral("enter point to select object"));
    // The saved record carries the new look, the points as they were.
    const QString saved = record(a_);
    EXPECT_EQ(saved, QStringLiteral("sys_GID-num:      ") + QString::number(a_->gid_)
                         + QStringLiteral("\ntype:             entity\n"
                                          "entity:           line\n"
                                          "point-num:        0 0\n"
                                          "point-num:        20 0\n"
                                          "color-num:        0 255 0\n"
                                          "width-num:        2\n"
                                          "style:            dashed\n\n"));
    EXPECT_NE(saved, before);
}

TEST_F(SetSymbology, CaptureThenSetCarriesALookFromLineToLine)
{
    {
        UpdateLock lock;
        c_->color_ = Color(Color::orange);
        c_->width_ = 0.15;
        c_->style_ = "dotted";
    }
    // C gets its own look first. In capture mode the second click copies it into the current
    // attributes.
    CadSettings::instance()->attributeLinePick_ = true;
    click(onC);
    EXPECT_EQ(hint(), QStringLiteral("enter point to capture object attributes, reset to cancel selection"));
    click(empty);
    const CadAttrCol *attrs = CadAttrCol::instance();
    EXPECT_EQ(attrs->color_.value_, Color(Color::orange));
    EXPECT_EQ(attrs->width_.value_, 0.15);
    EXPECT_EQ(attrs->style_.value_, QByteArray("dotted"));
    // Capturing is no edit.
    EXPECT_EQ(file_->changeCounter_, 0);
    EXPECT_EQ(selectedCount(), 0);

    // The mode switched between the pick and the second click decides.
    click(onA);
    CadSettings::instance()->attributeLinePick_ = false;
    click(empty);
    expectLook(a_, Color(Color::orange), 0.15, "dotted");
    EXPECT_EQ(file_->changeCounter_, 1);
}

TEST_F(SetSymbology, ASelectionIsSetAtOnceOnlyInTheActiveDrawing)
{
    // Selected before, by the select command or while another drawing was
    // active: the reference line is neither set nor counted.
    select({r_, a_, s_, c_});
    EXPECT_EQ(hint(), QStringLiteral("enter point to set object attributes, reset to cancel selection"));
    click(empty);
    expectLook(a_, Color(Color::green), 2.0, "dashed");
    expectLook(c_, Color(Color::green), 2.0, "dashed");
    expectLook(r_, Color(Color::red), 0.5, "solid");
    // One per selected object of the drawing, the symbol (which takes
    // nothing) included.
    EXPECT_EQ(file_->changeCounter_, 3);
    EXPECT_EQ(ref_->changeCounter_, 0);
    EXPECT_EQ(selectedCount(), 0);

    // Capture reads only the first object of the active drawing.
    select({r_, c_, a_});
    CadSettings::instance()->attributeLinePick_ = true;
    {
        UpdateLock lock;
        c_->color_ = Color(Color::brown);
    }
    click(empty);
    EXPECT_EQ(CadAttrCol::instance()->color_.value_, Color(Color::brown));
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(SetSymbology, AResetStepsAndAReferenceIsNeverPicked)
{
    // A and C are far apart: one candidate, so a reset leaves nothing.
    click(onA);
    ASSERT_EQ(selectedCount(), 1);
    reset();
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_EQ(hint(), QStringLiteral("enter point to select object"));
    // (-30, 10) lies on the reference line R, which is never picked, so the empty click after it
    // has nothing to apply.
    click(QPointF(-30, 10));
    EXPECT_EQ(selectedCount(), 0);
    click(empty);
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(SetSymbology, ThePanelOfEachMode)
{
    const QString root = rootPath();
    // The panel ends with the colour, width and style snippets separated by line breaks. Per mode
    // the expected start differs only in icon and caption.
    ZmlWriter tail(true);
    addPanelSnippet(tail, controlsColor());
    tail.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(tail, controlsWidth());
    tail.add(QStringLiteral("TC;CT;text: <hup>;;"));
    addPanelSnippet(tail, controlsLineStyle());
    const struct {
        bool capture;
        const char *icon;
        const char *caption;
    } modes[] = {{false, "attribute_line_pick_off", "Set mode"}, {true, "attribute_line_pick_on", "Capture mode"}};
    for (const auto &m : modes) {
        SCOPED_TRACE(m.caption);
        CadSettings::instance()->attributeLinePick_ = m.capture;
        const QString expected = QStringLiteral("type: control\ncontrol: button\nicon: ") + root
            + QStringLiteral("/resource/icons/") + QString::fromUtf8(m.icon)
            + QStringLiteral(".png\ncmd: cad_set_attribute_line_pick\n\n"
                             "type: control\ncontrol: text\ntext: <space>\n\n"
                             "type: control\ncontrol: text\ntext: <space>\n\n"
                             "type: control\ncontrol: text\ntext: ")
            + QString::fromUtf8(m.caption)
            + QStringLiteral("\n\ntype: control\ncontrol: text\ntext: <hup>\n\n") + tail.text();
        EXPECT_EQ(cmd_->dialogZml(), expected);
    }
}

TEST_F(SetSymbology, ClosingOrDeletingMeanwhileChangesNothing)
{
    // A is deleted between pick and apply. The next click then picks nothing and changes nothing.
    click(onA);
    {
        UpdateLock lock;
        delete a_;
    }
    click(empty);   // nothing selected any more: a pick of nothing
    EXPECT_EQ(file_->changeCounter_, 0);
    expectLook(c_, Color(Color::red), 0.5, "solid");

    // C is picked, then the drawing closes. The later move, reset and clicks must not change the
    // reference line.
    click(onC);
    ASSERT_EQ(selectedCount(), 1);
    closeActive();
    move(1, 1);
    reset();
    click(empty);
    click(empty);
    expectLook(r_, Color(Color::red), 0.5, "solid");
    EXPECT_EQ(ref_->changeCounter_, 0);
}

} // namespace
