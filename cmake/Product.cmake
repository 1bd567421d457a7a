# The product's settings. Everything that names the product, its version or the
# maker's servers comes from here, through the generated ProductSettings.h and Info.plist.
set(VM_APP_NAME "Vellumark")
set(VM_APP_IDENTIFIER "com.tolv.vellumark" CACHE STRING "Reverse-domain application identifier")
set(VM_LONG_VERSION "${PROJECT_VERSION}")
string(TIMESTAMP VM_BUILD_DATE "%Y-%m-%d" UTC)
set(VM_WEB_HOST "https://www.example.com" CACHE STRING "The maker's web host, with its scheme")
set(VM_VERSION_URL "${VM_WEB_HOST}/pads/vellumarkPAD.plist" CACHE STRING "Version description")
set(VM_FEEDBACK_URL "${VM_WEB_HOST}/submitreport.php" CACHE STRING "Feedback form")
set(VM_PRODUCT_URL "${VM_WEB_HOST}/vellumark/" CACHE STRING "Product page")
set(VM_PRIVACY_URL "${VM_WEB_HOST}/privacy.php" CACHE STRING "Privacy page")
set(VM_SUPPORT_URL "${VM_WEB_HOST}/techsupport.php" CACHE STRING "Support page")
set(VM_SUPPORT_MAIL "support@example.com" CACHE STRING "Support mail address")
set(VM_FEEDBACK_MAIL "feedback@example.com" CACHE STRING "Feedback mail address")
set(VM_FEEDBACK_CHECK "vk" CACHE STRING "Check value of the feedback form: two ASCII characters the server expects")
set(VM_COPYRIGHT "Copyright © 2007 TOLV\\rAll rights reserved." CACHE STRING "Copyright notice, two lines joined by CR")

set(VM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/ProductSettings.h.in ${VM_GENERATED_DIR}/ProductSettings.h @ONLY)
include_directories(${VM_GENERATED_DIR})

# The application bundle in the build tree.
set(VM_BUNDLE_DIR ${CMAKE_BINARY_DIR}/Vellumark.app)
# Info.plist carries the same identifier, name and version; configured straight into the bundle.
configure_file(${CMAKE_SOURCE_DIR}/cmake/Info.plist.in ${VM_BUNDLE_DIR}/Contents/Info.plist @ONLY)
