#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Enum.h"
#include "zorvapp_form_datamodel/platform/host/factory/TeskFactoryClassInfo.h"

namespace kz::zero::lq {

/// The scripting class of an enumeration: a subclass of "int32" with a member per literal, and the hidden methods
/// "getValue", "getLiteral" and "getPublicIdentifier".
class KZ0EnumInfo final : public tesk::factory::TeskFactoryClassInfo {
public:
    explicit KZ0EnumInfo(meta::Enum enumeration)
        : TeskFactoryClassInfo(enumeration->getDottedName()), m_enumeration(std::move(enumeration)) {}

    void defineClass(tesk::COSClassDefinition& definition, tesk::COSClient const& client) const override;
    bool isEnumeration() const override { return true; }
    bool isConstructedOnLoad() const override { return false; }

private:
    meta::Enum m_enumeration;
};

}  // namespace kz::zero::lq
