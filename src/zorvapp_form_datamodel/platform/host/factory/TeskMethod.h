/*
 * Describes a method to the scripting side from data fixed at construction. `createSignature`
 * builds the signature, the constructor takes it with a name and an attribute word, and each query
 * then reads one of the three; a derived class has only `invoke` left to supply.
 */
#pragma once

#include <initializer_list>

#include "zorvapp_form_datamodel/platform/host/factory/MethodAttributes.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSMethodInfo.h"

namespace tesk::factory {

/// The last `optionalArgumentCount` arguments may be left out.
COSMethodSignature createSignature(std::string_view argumentNames, std::string_view resultType,
                                   std::initializer_list<std::string_view> argumentTypes = {},
                                   std::size_t optionalArgumentCount = 0);

/// A method that answers everything but `invoke` from its name, its signature and its attribute word.
class TeskMethod : public COSMethodInfo {
public:
    TeskMethod(std::string name, COSMethodSignature signature, MethodAttributes attributes = {})
        : m_name(std::move(name)), m_signature(std::move(signature)), m_attributes(attributes) {}

    // The pointer, like the signature reference below, points into this object and is valid only
    // while the method exists.
    char const* getName() const override { return m_name.c_str(); }
    char const* getDescription() const override { return ""; }
    COSMethodSignature const& getMethodSignature() const override { return m_signature; }

    COSAccess getMemberAccess() const override {
        // The access takes bits 6 to 8, mask 0x1C0, which lie between `Destructible` (0x20) and
        // `OverridesAllSignatures` (0x200); a new attribute must stay clear of them.
        return accessFromBits(m_attributes.word, MethodAttributes::accessBit);
    }
    bool isStatic() const override { return m_attributes.has(MethodAttributes::Static); }
    bool isAbstract() const override { return m_attributes.has(MethodAttributes::Abstract); }
    bool isSealed() const override { return m_attributes.has(MethodAttributes::Sealed); }
    // Negated, as `isLocked` is, because the bit marks the exception: a word of 0 means visible
    // and locked, 0x2 hidden, and 0x1 unlocked.
    bool isVisible() const override { return !m_attributes.has(MethodAttributes::Hidden); }
    bool isDestructible() const override { return m_attributes.has(MethodAttributes::Destructible); }
    bool isLocked() const override { return !m_attributes.has(MethodAttributes::Unlocked); }
    bool doesMethodOverrideAllSignatures() const override {
        return m_attributes.has(MethodAttributes::OverridesAllSignatures);
    }

private:
    std::string m_name;
    COSMethodSignature m_signature;
    MethodAttributes m_attributes;
};

}  // namespace tesk::factory
