// Which suites, at which versions, each host version publishes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dh {

struct SuiteCatalogueRow {
    const char* name;
    int32_t v24, v25, v26;  // 0: absent from that host

    int32_t VersionOn(int hostVersion) const {
        return hostVersion == 24 ? v24 : hostVersion == 25 ? v25 : v26;
    }
};

const std::vector<SuiteCatalogueRow>& SuiteCatalogue();

// The catalogue's row for a suite name (the first, should a name appear twice), through an index;
// null for a suite no host version publishes.
const SuiteCatalogueRow* FindCatalogueRow(const std::string& name);

}  // namespace dh
