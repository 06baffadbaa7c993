#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "zorvapp_form_datamodel/platform/host/tesk/COSInterned.h"

namespace tesk {

class COSClass;
class COSInterface;

using COSInterfacePtr = boost::intrusive_ptr<COSInterface>;

/// One scripting object: an instance of a class, bound to the program object that it stands for. Arrays share it by
/// count, and the last reference hands the program object to the class's `destroyInstance`.
class COSInterface : public boost::intrusive_ref_counter<COSInterface, boost::thread_unsafe_counter> {
public:
    /// A new object, bound to whatever the class's `createInstance` gives: a default value, or nothing.
    static COSInterfacePtr create(COSClass const& type);

    COSInterface(COSInterface const&) = delete;
    COSInterface& operator=(COSInterface const&) = delete;
    ~COSInterface();

    COSClass const& getClass() const noexcept { return m_class; }

    /// The program object if this is an instance of `className` or of a subclass, else null.
    void* getBoundObject(COSInterned className) const;

    /// Only for an object that is bound to nothing yet.
    void bind(void* object) noexcept { m_object = object; }

private:
    explicit COSInterface(COSClass const& type);

    COSClass const& m_class;
    void* m_object;
};

}  // namespace tesk
