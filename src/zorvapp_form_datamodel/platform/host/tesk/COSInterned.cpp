#include "zorvapp_form_datamodel/platform/host/tesk/COSInterned.h"

#include <set>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"

namespace tesk {
namespace {

auto& allNames() {
    static kz::zero::NeverDestroyed<std::set<std::string, std::less<>>> names;
    return *names;
}

}  // namespace

COSInterned makeInternedName(std::string_view text) {
    COSInterned name;
    if (!text.empty()) {
        auto& names = allNames();
        auto const known = names.find(text);
        name.m_text = &*(known != names.end() ? known : names.emplace(text).first);
    }
    return name;
}

}  // namespace tesk
