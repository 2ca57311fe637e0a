#pragma once
// The JGS tables' steps in the administration jobs: the schema update creates JGSAnlagen and
// JGSStoffe with its built-in rows, and a new database gets them with its first tables.

namespace JGS_Register {

// True when every step found its place.
bool Schritte_registrieren();

} // namespace JGS_Register
