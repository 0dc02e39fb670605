// The platform stand-ins (vehicle, bicycle, cameras, SDKs) live in this library.
namespace platform {}
