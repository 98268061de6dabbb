// A simulated host running the plug-in linked into the test itself, so that tests can look at the
// plug-in object while the host drives it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/Host.h"
#include "wrapper/PluginMain.h"

namespace testsupport {

inline dh::HostOptions OptionsFor(int version, const std::string& bundle = "/opt/bundles/fyrnel.aip") {
    dh::HostOptions options;
    options.hostVersion = version;
    options.pluginBundle = bundle;
    return options;
}

class InProcessHost : public dh::Host {
public:
    explicit InProcessHost(dh::HostOptions options) : dh::Host(std::move(options)) { UseEntryPoint(PluginMain); }
};

// The log lines that begin with the prefix, in order.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
    return out;
}

// Names parameterised cases after their "name" member.
struct ParamName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& p) const {
        return p.param.name;
    }
};

}  // namespace testsupport
