#pragma once

#include <string>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"

namespace kz::zero::meta {

/// The base of the meta-objects. One can be changed only within the transaction that creates it; afterwards its
/// setters raise "InvalidValue". That is all that an undo and other threads need.
class NamedElement::Impl : public ModelElement::Impl {
public:
    Impl(Builtin metaClass, Model const& model, boost::uuids::uuid const& uuid);

    Class const& getMetaClass() const final { return builtinClass(m_metaClass); }

    std::u16string const& getName() const noexcept { return m_name; }
    void setName(std::u16string name) { edit(m_name) = std::move(name); }

    /// The names from the outermost named package down to this object, joined by points.
    std::u16string getQualifiedName() const;

protected:
    Builtin builtin() const noexcept { return m_metaClass; }

    /// The way to every field that is about to change.
    template <class T>
    T& edit(T& field) const {
        checkEditable();
        return field;
    }

    NamedElement const& getOwner() const noexcept { return m_owner; }
    /// Once only.
    void setOwner(NamedElement const& owner);

    /// The objects of class `X` that this one owns, in the order in which they were linked.
    template <class X>
    std::vector<X> getMembers() const {
        std::vector<X> members;
        for (NamedElement const& member : m_members)
            if (X const typed = X::cast(member)) members.push_back(typed);
        return members;
    }

    void doDestroy() override;

private:
    void checkEditable() const;

    Builtin m_metaClass;
    std::u16string m_name;
    NamedElement m_owner;
    std::vector<NamedElement> m_members;
};

}  // namespace kz::zero::meta
