#include "QSecurity.h"

QSecurity::QSecurity() = default;

QSecurity::~QSecurity() = default;
