/* Wine's Wintab header, made to compile outside Wine: it names its A/W
   types through Wine's own macros. */
#ifndef VANTOR_WINTAB_H
#define VANTOR_WINTAB_H
#include <windows.h>
#ifndef DECL_WINELIB_TYPE_AW
#  ifdef UNICODE
#    define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#  else
#    define DECL_WINELIB_TYPE_AW(type) typedef type##A type;
#  endif
#endif
#ifndef WINELIB_NAME_AW
#  ifdef UNICODE
#    define WINELIB_NAME_AW(name) name##W
#  else
#    define WINELIB_NAME_AW(name) name##A
#  endif
#endif
#ifndef API
#  define API WINAPI
#endif
#include "wine_wintab.h"
#endif
