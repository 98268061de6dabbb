// A simulated host with the plug-in started in-process and one open document, for driving the
// register-mark code directly, plus builders and readers of the document's art.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/document/Document.h"
#include "tests/support/InProcessHost.h"

namespace regmarktest {

class RegmarkHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        SPMessageData message = host.CommonMessage();
        ASSERT_EQ(host.Send("SP Interface", "Startup", &message), 0);
        NewDocument(612, 792);
    }
    void TearDown() override { host.Shutdown(); }

    // A document with one artboard and page of that size and one layer "Layer 1".
    dh::Document& NewDocument(double width, double height) {
        auto document = std::make_unique<dh::Document>(width, height);
        document->AppendLayer("Layer 1");
        host.SetDocument(std::move(document));
        return Doc();
    }
    dh::Document& Doc() { return *host.CurrentDocument(); }
    dh::Layer* LayerNamed(const std::string& title) { return Doc().FindLayer(title); }
    dh::Layer* AddLayer(const std::string& title) { return Doc().AppendLayer(title); }

    // A closed, filled rectangle path (left, top, right, bottom) at the bottom of the layer.
    dh::Art* AddRect(dh::Layer* layer, double l, double t, double r, double b) {
        dh::Art* art = Doc().AppendArt(layer->group.get(), kPathArt);
        const AIRealPoint corners[4] = {{l, b}, {r, b}, {r, t}, {l, t}};
        for (const AIRealPoint& p : corners) art->segments.push_back(AIPathSegment{p, p, p, true});
        art->closed = true;
        art->style.fillPaint = true;
        art->style.fill.color.kind = kGrayColor;
        return art;
    }
    dh::Art* AddRect(double l, double t, double r, double b) { return AddRect(LayerNamed("Layer 1"), l, t, r, b); }

    // The art on the "Regmark" layer, topmost first.
    std::vector<dh::Art*> Marks() {
        std::vector<dh::Art*> marks;
        if (dh::Layer* layer = LayerNamed("Regmark")) {
            for (auto& child : layer->group->children) marks.push_back(child.get());
        }
        return marks;
    }

    // The centres of the round marks on the "Regmark" layer, in the order they were drawn.
    std::vector<AIRealPoint> RoundMarkCentres() {
        std::vector<AIRealPoint> centres;
        const auto marks = Marks();
        for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
            const dh::Art& path = **it;
            if (path.type != kPathArt || path.segments.size() != 4) continue;
            centres.push_back({path.segments[1].p.h, path.segments[0].p.v});
        }
        return centres;
    }

    // A "Regmark" layer at the bottom with one old mark on it, locked or else hidden.
    dh::Layer* AddLockedOrHiddenMarks(bool locked) {
        dh::Layer* old = AddLayer("Regmark");
        AddRect(old, 10, 20, 20, 10);
        old->editable = !locked;
        old->visible = locked;
        Doc().LayersChanged();
        return old;
    }

    int LogCount(const std::string& prefix) {
        return static_cast<int>(testsupport::LinesStartingWith(host.Log().Lines(), prefix).size());
    }

    testsupport::InProcessHost host{testsupport::OptionsFor(FYRNEL_TEST_HOST_VERSION)};
};

inline AIColor Gray(double g) {
    AIColor c{};
    c.kind = kGrayColor;
    c.g.gray = g;
    return c;
}

}  // namespace regmarktest
