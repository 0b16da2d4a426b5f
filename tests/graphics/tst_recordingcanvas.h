/*
 * Test double for Orx::Canvas: drawElement copies line, circle, area and text elements into
 * elements and returns true, counts every offer in offered, declined ones included, and
 * paperClipBox reports clip only once a test sets hasClip.
 */
#pragma once

#include "OrxCanvas.h"
#include "OrxElement.h"

#include <memory>
#include <vector>

// A canvas that draws nothing but keeps a copy of every plain element it is
// offered. Expandable elements are declined, so they expand against it.
class RecordingCanvas : public Orx::Canvas
{
public:
    RecordingCanvas(double scale = 1.0, double ppm = 1.0) : Orx::Canvas(scale, ppm) {}

    bool drawElement(const Orx::Element &element) override
    {
        using namespace Orx;
        ++offered;
        switch (element.type()) {
        case Element::TypeLine:
            elements.push_back(std::make_unique<ElemLine>(static_cast<const ElemLine &>(element)));
            return true;
        case Element::TypeCircle:
            elements.push_back(std::make_unique<ElemCircle>(static_cast<const ElemCircle &>(element)));
            return true;
        case Element::TypeArea:
            elements.push_back(std::make_unique<ElemArea>(static_cast<const ElemArea &>(element)));
            return true;
        case Element::TypeText:
            elements.push_back(std::make_unique<ElemText>(static_cast<const ElemText &>(element)));
            return true;
        default:
            return false;
        }
    }

    // When hasClip is false the box is left untouched and false is returned.
    bool paperClipBox(Orx::Box2 *box) const override
    {
        if (!hasClip)
            return false;
        *box = clip;
        return true;
    }

    // static_cast does no type check, so T must be the type the element at i was stored as; at()
    // throws std::out_of_range for a bad index.
    template <class T>
    const T &at(size_t i) const
    {
        return static_cast<const T &>(*elements.at(i));
    }

    std::vector<std::unique_ptr<Orx::Element>> elements;
    int offered = 0;
    bool hasClip = false;
    Orx::Box2 clip;
};
