/*
 * Builds a spinner holding 2, sets it to 3 by property name through the script wrapper, and prints
 * "3 copies".
 */
#include <iostream>

#include <zorvapp_form_datamodel/FormModel.h>
#include <zorvapp_form_datamodel/platform/host/Script.h>

using namespace zorvgui::internal::form::model;

int main() {
    auto model = kz::zero::Model::create();
    Spinner copies = Spinner::Builder(model).setValue(2).setMin(1).create();
    script::Value(copies).set("Value", 3);
    std::cout << copies->getValue() << " copies\n";
}
