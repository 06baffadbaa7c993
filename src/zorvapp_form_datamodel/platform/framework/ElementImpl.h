#pragma once

#include "zorvapp_form_datamodel/platform/framework/Counted.h"
#include "zorvapp_form_datamodel/platform/framework/Uuid.h"

namespace kz::zero {

/// What a handle needs to know of its element: the count, the identity and whether it still exists.
class ElementImpl : public Counted {
public:
    boost::uuids::uuid const& getUuid() const noexcept { return m_uuid; }

    /// False once the element has been destroyed, its creation undone or its model dropped.
    bool isValid() const noexcept { return m_valid; }

protected:
    explicit ElementImpl(boost::uuids::uuid const& uuid) noexcept : m_uuid(uuid) {}

    void setValid(bool valid) noexcept { m_valid = valid; }

private:
    bool m_valid = true;
    boost::uuids::uuid m_uuid;
};

}  // namespace kz::zero
