#pragma once
// The QML types the program registers, shared by the program and the tests that load its pages.

// The command catalogues and the creatable enumeration holders.
void registerQmlTypes();
// The uncreatable enumeration holders.
void registerQmlEnumTypes();
