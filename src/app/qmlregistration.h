#pragma once
// The QML types the program registers, shared by the program and the tests that load its pages.

// The command catalogues and the creatable enumeration holders.
void registerQmlTypes();
// The types the pages create or import beside the two command catalogues, which tests may fake.
void registerQmlPageTypes();
// The uncreatable enumeration holders.
void registerQmlEnumTypes();
