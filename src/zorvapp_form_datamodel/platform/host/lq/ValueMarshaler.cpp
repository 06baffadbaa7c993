/*
 * Moves values of any multiplicity to and from arrays on top of the single-value conversions that
 * derived classes supply. On the way in, an array is first converted to the declared type and then
 * read by arrayToValue; lists are split first and each part takes that same path.
 */
#include "zorvapp_form_datamodel/platform/host/lq/ValueMarshaler.h"

#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"
#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSType.h"

namespace kz::zero::lq {

ryArray ValueMarshaler::fromValueVector(std::vector<Value> const& values) const {
    ryArray::Cells cells;
    for (Value const& value : values) cells.push_back(valueToArray(value));
    return ryArray(std::move(cells));
}

ryArray ValueMarshaler::fromCollection(AbstractPrimitiveCollection const& collection) const {
    return fromValueVector(collection.getAllValues());
}

ryArray ValueMarshaler::toRyArray(Value const& value) const {
    if (auto const* viewed = dynamic_cast<AbstractPrimitiveCollection*>(value.viewedCollection())) {
        return fromCollection(*viewed);
    }
    // A value that is neither a viewed collection nor equipped with an extractor is left to
    // valueToArray as a single or absent value.
    auto const extractor = value.callbacks() ? value.callbacks()->extractor : nullptr;
    return extractor ? fromValueVector(extractor(value)) : valueToArray(value);
}

bool ValueMarshaler::isCorrectType(ryArray const& array) const {
    return ryIsEmpty(array) || tesk::COSType(getTypeName()).accepts(array);
}

Value ValueMarshaler::fromRyArray(ryArray const& array) const { return arrayToValue(converted(array)); }

std::vector<Value> ValueMarshaler::toValueVector(ryArray const& array) const {
    // A char array without code units is still one text, so it yields one value for the text type,
    // whereas an empty double array yields none.
    bool const isOneText = array.as<ryArray::Text>() && getTypeName() == tesk::types::text;
    if (ryIsEmpty(array) && !isOneText) return {};

    std::vector<Value> values;
    for (ryArray const& part : rySplit(array)) {
        values.push_back(fromRyArray(part));
        // Callers read each result as a plain element, so anything but a single value is refused
        // here.
        if (values.back().kind != ValueFlags::Single) tesk::refuseCast(getTypeName());
    }
    return values;
}

ryArray ValueMarshaler::converted(ryArray const& array) const { return tesk::COSType(getTypeName()).convert(array); }

}  // namespace kz::zero::lq
