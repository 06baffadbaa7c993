/*
 * Derives both names of a class from one stored string.
 */
#pragma once

#include <string>
#include <string_view>

#include "zorvapp_form_datamodel/platform/host/tesk/COSClassInfo.h"

namespace tesk::factory {

/// A class info that knows its names.
class TeskFactoryClassInfo : public COSClassInfo {
public:
    explicit TeskFactoryClassInfo(std::string_view qualifiedName) : m_qualifiedName(qualifiedName) {}

    char const* getName() const override {
        // For "kz.zero.Model" the last dot is at 7, so the name starts at 8, "Model"; a name
        // without a dot is given whole. The pointer lives as long as this object.
        auto const dot = m_qualifiedName.rfind('.');
        return m_qualifiedName.c_str() + (dot == std::string::npos ? 0 : dot + 1);
    }

    char const* getDescription() const override { return m_qualifiedName.c_str(); }

private:
    std::string m_qualifiedName;
};

}  // namespace tesk::factory
