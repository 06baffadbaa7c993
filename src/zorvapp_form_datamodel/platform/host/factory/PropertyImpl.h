#pragma once

#include <memory>
#include <string>

#include "zorvapp_form_datamodel/platform/host/tesk/COSPropInfo.h"

namespace tesk::factory::impl {

/// Reads one property of the program object behind a scripting object.
class Getter {
public:
    virtual ~Getter() = default;

    virtual std::string_view getTypeName() const = 0;
    virtual COSValue get(COSInterface const& self) const = 0;
    virtual void releaseValue(COSValue word) const noexcept = 0;
};

/// Writes one property of the program object behind a scripting object.
class Setter {
public:
    virtual ~Setter() = default;

    virtual void set(COSInterface const& self, COSValue word) const = 0;
};

/// A property made of a getter and, unless it is read-only, a setter of the same type.
class PropertyImpl final : public COSPropInfo {
public:
    /// The flag of a property that is part of its object's value, as the fields of a datatype are.
    static constexpr std::uint32_t valueField = 0x40;

    PropertyImpl(std::string name, std::uint32_t flags, std::unique_ptr<Getter> getter, std::unique_ptr<Setter> setter)
        : m_name(std::move(name)), m_flags(flags), m_getter(std::move(getter)), m_setter(std::move(setter)) {}

    char const* getName() const override { return m_name.c_str(); }
    char const* getDescription() const override { return ""; }
    std::string_view getTypeName() const override { return m_getter->getTypeName(); }
    bool isReadOnly() const override { return !m_setter; }
    COSAccess getGetAccess() const override { return accessFromBits(m_flags, getAccessBit); }
    COSAccess getSetAccess() const override { return accessFromBits(m_flags, setAccessBit); }

    COSValue get(COSInterface const& self) const override { return m_getter->get(self); }
    void releaseValue(COSValue word) const noexcept override { m_getter->releaseValue(word); }
    void set(COSInterface const& self, COSValue word) const override { m_setter->set(self, word); }

private:
    static constexpr unsigned getAccessBit = 20;
    static constexpr unsigned setAccessBit = 23;

    std::string m_name;
    std::uint32_t m_flags;
    std::unique_ptr<Getter> m_getter;
    std::unique_ptr<Setter> m_setter;
};

}  // namespace tesk::factory::impl
