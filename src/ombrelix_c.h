/* Ombrelix from C: an engine that takes lines as the program does, and the
 * typed result of the last line. Strings returned stay valid until the
 * engine's next line or its end. */
#ifndef OMBRELIX_C_H
#define OMBRELIX_C_H
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct omx_engine omx_engine;

typedef enum { OMX_OK = 0, OMX_FAILED = 1, OMX_QUIT = 2 } omx_status;

typedef enum {
  OMX_NONE = 0, OMX_NUMBER, OMX_FRACTION, OMX_REAL, OMX_DIMENSIONED, OMX_FORMULA, OMX_MESSAGE, OMX_ERROR
} omx_kind;

/* The error codes of a failed line. */
typedef enum {
  OMX_E_USAGE = -1, OMX_E_NONE = 0, OMX_E_COMPUTE = 1, OMX_E_PARENS = 2, OMX_E_SYNTAX = 3,
  OMX_E_NOFUNC = 4, OMX_E_NOVAR = 5, OMX_E_TYPE = 6, OMX_E_MEMORY = 7
} omx_error;

/* A new engine with the units of the start-up file at startup, or with the
 * units built in when startup is NULL; NULL when memory runs out. Its host
 * is the operating system, or confined when confined is non-zero (no
 * SYSTEM, files only by plain names in the working directory). */
omx_engine* omx_new(const char* startup, int confined);
void omx_free(omx_engine* engine);

/* Handles one line of length bytes (the text up to a NUL byte counts). */
omx_status omx_line(omx_engine* engine, const char* text, size_t length);
/* Reads a definitions file. */
omx_status omx_load(omx_engine* engine, const char* path);

/* The result of the last line. */
omx_status omx_result_status(const omx_engine* engine);
omx_kind omx_result_kind(const omx_engine* engine);
double omx_result_value(const omx_engine* engine);
const char* omx_result_number(const omx_engine* engine); /* as printed: 5\6, 96.5606 */
const char* omx_result_unit(const omx_engine* engine);
const char* omx_result_shown(const omx_engine* engine);  /* the value and its unit */
const char* omx_result_text(const omx_engine* engine);   /* what the line printed */
/* The exponent of the index-th fundamental dimension, and its name (NULL
 * past the last). */
int omx_result_dim(const omx_engine* engine, size_t index);
const char* omx_dimension(const omx_engine* engine, size_t index);
int omx_result_error(const omx_engine* engine);          /* an omx_error */
const char* omx_result_message(const omx_engine* engine);
size_t omx_result_notes(const omx_engine* engine);
const char* omx_result_note(const omx_engine* engine, size_t index);

#ifdef __cplusplus
}
#endif
#endif
