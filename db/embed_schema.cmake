# Writes the schema script into a C++ source file (cmake -DINPUT=... -DOUTPUT=... -P),
# so that the programs carry it and need no source tree at run time.
file(READ "${INPUT}" schema)
file(WRITE "${OUTPUT}.tmp"
  "// Generated from db/schema.sql by db/embed_schema.cmake; do not edit.\n"
  "#include \"data/schema/schema_script.h\"\n\n"
  "namespace vestrana {\n\n"
  "std::string_view SchemaScript() {\n"
  "    static constexpr char text[] = R\"VESTRANA_SCHEMA(${schema})VESTRANA_SCHEMA\";\n"
  "    return {text, sizeof text - 1};\n"
  "}\n\n"
  "}  // namespace vestrana\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
