// The simulated host in the test process with a document for the line-type code: helpers to make
// spot colours, paths with styles and layers, and to read back titles and the messages shown.
#pragma once

#include <string>
#include <vector>

#include "AICustomColor.h"
#include "AIPreference.h"
#include "linetypes/LineType.h"
#include "linetypes/LineTypeMessages.h"
#include "tests/wrapper/WrapperHost.h"
#include "wrapper/HXW_Swatches.h"

class LineTypeHostTest : public WrapperHostTest {
protected:
    void SetUp() override {
        WrapperHostTest::SetUp();
        // The messages are recorded instead of shown, so that no alert waits for a user.
        SetLineTypeMessageSink([this](const std::string& text) { fMessages.push_back(text); });
        Start();
    }

    void TearDown() override {
        SetLineTypeMessageSink(nullptr);
        WrapperHostTest::TearDown();
    }

    dh::Document& Doc() { return *fHost->CurrentDocument(); }

    static AICustomColor RGBDefinition(double r, double g, double b, int16_t flag = kCustomSpotColor) {
        AICustomColor custom{};
        custom.kind = kCustomThreeColor;
        custom.c.rgb = {r, g, b};
        custom.flag = flag;
        return custom;
    }

    static LineType CustomLineType(const std::string& name, const AICustomColor& custom) {
        LineType lineType;
        lineType.name = ai::UnicodeString::FromUTF8(name);
        lineType.isCustomDataModel = true;
        lineType.colour.custom = custom;
        return lineType;
    }

    // The line type's spot colour and swatch in the document, made as the palette makes them.
    AIColor MakeSwatch(const LineType& lineType) {
        bool isCustom = lineType.isCustomDataModel;
        HXW_ColorArea area;
        area.custom = lineType.colour.custom;
        if (!isCustom) area.color = lineType.colour.color;
        EXPECT_NE(HXW_FindOrCreateSpotSwatch(isCustom, lineType.name, area, "Cut Line Types"), nullptr);
        return area.color;
    }

    // Line-type paint: no fill, overprinted stroke of the colour at the width.
    static AIPathStyle LineStyle(const AIColor& colour, double width) {
        AIPathStyle style{};
        style.strokePaint = true;
        style.stroke.color = colour;
        style.stroke.overprint = true;
        style.stroke.width = width;
        style.stroke.miterLimit = 4;
        return style;
    }

    static AIPathStyle FilledStyle() {
        AIPathStyle style{};
        style.fillPaint = true;
        style.fill.color.kind = kGrayColor;
        style.fill.color.g.gray = 0.5;
        style.strokePaint = true;
        style.stroke.color.kind = kGrayColor;
        style.stroke.color.g.gray = 1;
        style.stroke.width = 2;
        style.stroke.dash.length = 2;
        style.stroke.dash.array[0] = 3;
        style.stroke.dash.array[1] = 1.5;
        style.stroke.cap = 1;
        style.stroke.join = 2;
        style.stroke.miterLimit = 7;
        return style;
    }

    dh::Art* AddArt(dh::Art* parent, int16_t type, const std::string& name, bool selected,
                    const AIPathStyle& style = FilledStyle()) {
        dh::Art* art = Doc().AppendArt(parent, type);
        art->name = name;
        if (selected) art->attributes |= kArtSelected;
        art->style = style;
        return art;
    }

    std::vector<std::string> LayerTitles() {
        std::vector<std::string> titles;
        for (const auto& layer : Doc().Layers()) titles.push_back(layer->title);
        return titles;
    }

    // The line-type messages shown so far, in order.
    const std::vector<std::string>& Alerts() const { return fMessages; }
    void ClearAlerts() { fMessages.clear(); }

    // The names of the art on the layer, topmost first.
    std::vector<std::string> ArtOn(const std::string& title) {
        std::vector<std::string> names;
        if (dh::Layer* layer = Doc().FindLayer(title)) {
            for (const auto& art : layer->group->children) names.push_back(art->name);
        }
        return names;
    }

    std::vector<std::string> fMessages;
};
