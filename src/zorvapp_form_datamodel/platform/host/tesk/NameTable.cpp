#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

namespace tesk {

template <class Entry, class Name>
NameTable<Entry, Name>& NameTable<Entry, Name>::instance() {
    static kz::zero::NeverDestroyed<NameTable> table;
    return *table;
}

template class NameTable<COSPackage>;
template class NameTable<COSClass>;

}  // namespace tesk
