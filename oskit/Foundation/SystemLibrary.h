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

private:
    void* symbol(const char* name) const;

    std::string m_soname;
    void* m_handle;
};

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
