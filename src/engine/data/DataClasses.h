// The engine's data objects, as entries of its class table.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::engine {

std::vector<ClassEntry> DataClasses();

// Its parts. Each stands in the file of its classes, which nothing else needs to see.
std::vector<ClassEntry> BagClasses();
std::vector<ClassEntry> StringClasses();
std::vector<ClassEntry> ConnectionClasses();
std::vector<ClassEntry> FieldClasses();
std::vector<ClassEntry> ParameterClasses();
std::vector<ClassEntry> GroupClasses();
std::vector<ClassEntry> ContextClasses();
std::vector<ClassEntry> RequestClasses();
std::vector<ClassEntry> ExportClasses();
std::vector<ClassEntry> PartClasses();
std::vector<ClassEntry> WriterClasses();
std::vector<ClassEntry> SerializerClasses();

}  // namespace orvelline::engine
