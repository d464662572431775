#pragma once

#include <string>

// A system library opened when the process first calls into it rather than when it starts, for
// what the first frames do not need: every library loaded at start is relocated then, and each
// later symbol lookup (the GL driver's, as its context is made) walks one object more. It is
// opened once, with its own symbols kept to itself, and never closed; a library that cannot be
// opened or lacks a function is logged as an error, and its callers fail as the library reports a
// failure of its own.
class SystemLibrary {
public:
    // Opens the library of that shared-object name (with its ABI version, "libtiff.so.6").
    explicit SystemLibrary(const char* soname);
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    bool isLoaded() const { return m_handle != nullptr; }

    // The library's function of that name into function; false (and logged) when it is not loaded
    // or has no such function.
    template <class Function>
    bool resolve(const char* name, Function*& function) const {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

    // The table of a library's functions: the library opened and resolveAll run at the first call
    // (from any thread, once); null when it cannot be opened or lacks one of them (logged).
    template <class Functions>
    static const Functions* table(const char* soname, bool (*resolveAll)(const SystemLibrary&, Functions&)) {
        static const SystemLibrary library(soname);
        static Functions functions{};
        static const bool resolved = resolveAll(library, functions);
        return resolved ? &functions : nullptr;
    }

private:
    void* symbol(const char* name) const;

    std::string m_soname;
    void* m_handle;
};

// In a table of a library's functions over a list of function names: a member of each name, a pointer
// to the function its header declares.
#define SYSTEM_LIBRARY_FUNCTION(name) decltype(&::name) name;

// In a resolveAll over a list of function names: each resolved into the table's member of its name.
#define SYSTEM_LIBRARY_RESOLVE(name) resolved = library.resolve(#name, functions.name) && resolved;

// For the functions that forward to a table of a library's resolved functions (null when the
// library could not be loaded): the table's function called with the arguments, or, without the
// library, the failure the library itself would answer.
template <class Table, class Function, class Result, class... Args>
Result callOr(const Table* table, Function Table::*function, Result failure, Args... args) {
    return table ? (table->*function)(args...) : failure;
}

// The same for a function that answers nothing: without the library it does nothing.
template <class Table, class Function, class... Args>
void callIfLoaded(const Table* table, Function Table::*function, Args... args) {
    if (table) (table->*function)(args...);
}
