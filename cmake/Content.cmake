set(TRELVONIC_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(TRELVONIC_TABLES_FILE ${TRELVONIC_CONTENT_DIR}/config/datas/all_config_data.data)

set(cache_home "$ENV{XDG_CACHE_HOME}")
if(NOT cache_home)
  set(cache_home "$ENV{HOME}/.cache")
endif()
set(pack_options --out ${TRELVONIC_CONTENT_DIR} --icons ${cache_home}/trelvonic/icons.json)
list(APPEND pack_options --language $<IF:$<BOOL:${TRELVONIC_TRADITIONAL}>,zhtw,zhcn>)
if(TRELVONIC_DENSE_ART)
  list(APPEND pack_options --dense)
endif()

# Runs at every build: the packer knows by itself what is out of date.
add_custom_target(content ALL
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/pack ${pack_options}
  BYPRODUCTS ${TRELVONIC_TABLES_FILE}
  COMMENT "Packing content"
  VERBATIM)
